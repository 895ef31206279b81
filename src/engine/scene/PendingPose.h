#pragma once

namespace engine {

/// Local placements that are worked out only once a transform that follows them is read or written. This is how the
/// bones of an unseen character cost nothing, and are right all the same.
class PendingPose {
public:
    void Settle()
    {
        if (!_due)
            return;
        _due = false;
        Apply();
    }

protected:
    ~PendingPose() = default;

    /// Whoever sets it calls `Transform::NotePoseDue` on the followers.
    bool _due = false;

private:
    virtual void Apply() = 0;
};

} // namespace engine
