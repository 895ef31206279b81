#pragma once

#include "engine/scene/Scene.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "support/EngineTest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Zelk::test {

/// A cloud client of its own in the scene, pointed at a server, and the frames played until an answer comes.
class CloudClientTest : public engine::test::EngineTest {
protected:
    static constexpr auto Patience = std::chrono::seconds(15);

    /// A new client for the address; one made before goes first.
    CloudAccountManager& StartClient(const std::string& address)
    {
        if (_client)
            engine::DestroyImmediate(engine::Ref<engine::Object>(&_client->GetSceneObject()));
        _client = engine::Scene::Create("Services")->AddComponent<CloudAccountManager>();
        _client->SetApi(API(address, API::Version));
        return *_client;
    }

    /// Starts an operation and plays frames until its callback hears the end.
    template<class Start>
    std::optional<CloudStatusCode> Await(Start start)
    {
        auto status = std::make_shared<std::optional<CloudStatusCode>>();
        start(engine::Action<CloudStatusCode>([status](CloudStatusCode code) { *status = code; }));
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!*status && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *status;
    }

    engine::Ref<CloudAccountManager> _client;
};

} // namespace Zelk::test
