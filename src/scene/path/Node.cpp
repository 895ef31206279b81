/*
 * Builds, queries and serialises the cells of the walk grid. Read and Write handle just the
 * height, the ground range and the three flags; place, id and holder come from elsewhere, such as
 * the constructors. The two must agree on the order of the record's items and on its letters.
 */
#include "scene/path/Node.h"

#include "engine/core/Fields.h"
#include "engine/core/Json.h"

namespace Zelk {

namespace {

constexpr char WalkableLetter = 'w';
constexpr char LockableLetter = 'l';
constexpr char SeeThroughLetter = 'v';
constexpr std::size_t NodeRecordLength = 4;

} // namespace

Node::Node(int column, int row, float height, int id, float worldX, float worldZ, bool isWalkable, bool isLockable,
           int busy)
    : yCoord(height),
      busyId(busy),
      walkable(isWalkable),
      lockable(isLockable),
      x(column),
      y(row),
      ID(id),
      xCoord(worldX),
      zCoord(worldZ)
{}

Node::Node(const Node& cell, bool enteredDiagonally)
    : yCoord(cell.yCoord),
      busyId(cell.busyId),
      walkable(cell.walkable),
      lockable(cell.lockable),
      diagonal(enteredDiagonally),
      x(cell.x),
      y(cell.y),
      ID(cell.ID),
      xCoord(cell.xCoord),
      zCoord(cell.zCoord)
{}

// Without `bypass` the holder is ignored altogether. With it, a walkable cell held by 7 is open to
// 7 and closed to 3.
bool Node::CanWalkable(int pathid, bool bypass) const
{
    if (!bypass)
        return walkable;
    return walkable && (busyId == 0 || busyId == pathid);
}

bool Node::isLockable(int pathid) const
{
    // The holder decides before the flag does: a cell held by 7 is not lockable for 7 even when
    // `lockable` is set, and is lockable for 3 even when it is not.
    if (busyId != 0)
        return busyId != pathid;
    return lockable;
}

void Node::Read(const engine::FieldReader& reader)
{
    if (reader.Length() != NodeRecordLength)
        reader.Expected("a cell as [height, lowest, highest, \"wlv\"]");
    yCoord = static_cast<float>(reader.Item(0).ReadNumber());
    zMin = static_cast<float>(reader.Item(1).ReadNumber());
    zMax = static_cast<float>(reader.Item(2).ReadNumber());
    const engine::FieldReader flags = reader.Item(3);
    const std::string letters = flags.ReadText();
    if (letters.find_first_not_of("wlv") != std::string::npos)
        flags.Expected("only the letters w (walkable), l (lockable) and v (see-through)");
    // The letters' order and repeats do not matter, and an empty text clears all three flags.
    walkable = letters.find(WalkableLetter) != std::string::npos;
    lockable = letters.find(LockableLetter) != std::string::npos;
    visibility = letters.find(SeeThroughLetter) != std::string::npos;
}

Json Node::Write() const
{
    // Letters go out in the fixed order w, l, v, so equal flags give equal text.
    std::string letters;
    if (walkable)
        letters += WalkableLetter;
    if (lockable)
        letters += LockableLetter;
    if (visibility)
        letters += SeeThroughLetter;
    Json record = Json::Array();
    record.Add(Json::Number(yCoord));
    record.Add(Json::Number(zMin));
    record.Add(Json::Number(zMax));
    record.Add(Json(letters));
    return record;
}

} // namespace Zelk
