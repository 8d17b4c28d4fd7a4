// Every message that the journeys received, and every one that an ids header names, delivered again damaged: with
// the window that reads it open and closed. Nothing may crash, hang, trap the player or log an error about a
// message that arrived whole.

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Sandbox/net/Errors.h"
#include "Sandbox/net/Writer.h"
#include "Tests/Faults/common/Run.h"
#include "Tests/Faults/common/WayHome.h"
#include "Tests/Support/pilot/Received.h"
#include "Tests/Support/stage/Screen.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace {

using sandbox::Bytes;
using sandbox::MessageId;

constexpr int kShards = 8;
/// Enough to leave any window, dialog or battle that a message may have opened.
constexpr int kTapsHome = 30;
/// A run that keeps failing says so a few times and stops.
constexpr int kMostFailures = 5;
/// A message that only the journeys could say what it holds gets payloads of random bytes up to this long.
constexpr std::size_t kMadeUpLength = 64;
/// Windows and toasts may pile up this far before the player is brought back.
constexpr std::size_t kNodesOver = 300;
/// A message that leads away this often has only one in so many of its further variants tried.
constexpr int kRestoresInFull = 12;
constexpr std::size_t kSampleOfTheRest = 10;
/// Far more than any screen of the game holds: a damaged count must not make the client build without end.
constexpr std::size_t kMostNodes = 20000;

/// The features that the registry knows, in the order of their types.
std::vector<FunctionType> registeredFeatures()
{
    constexpr int kHighestType = 10000;
    std::vector<FunctionType> types;
    for (int type = 0; type < kHighestType; ++type) {
        if (QOR_FunctionManager::getInstance()->getFunctionByType(FunctionType(type)) &&
            FunctionType(type) != FunctionType::Home)
            types.push_back(FunctionType(type));
    }
    return types;
}

bool isReceived(MessageId id)
{
    return QOR_ClientSocket::isAlive() && QOR_ClientSocket::getInstance()->hasReceiver(id);
}

class Replies : public testing::TestWithParam<int> {
protected:
    Replies() : m_seed(faults::seed(7001 + sandbox::u64(GetParam()))), m_trace(m_seed), m_random(m_seed)
    {
        for (const sandbox::Message& message : received::loadAll())
            m_payloads[message.id].push_back(message.payload);
        for (const faults::NamedMessage& message : faults::messageTable()) {
            if (m_payloads.contains(message.id))
                continue;
            Bytes madeUp(m_random() % (kMadeUpLength + 1));
            for (auto& byte : madeUp)
                byte = sandbox::u8(m_random());
            m_payloads[message.id].push_back(std::move(madeUp));
        }
        startPlayer();
    }

    void startPlayer()
    {
        m_player.reset();
        m_player = std::make_unique<Pilot>(Start::Veteran, PilotOptions{.seed = m_seed, .keepReceived = false});
    }

    /// The ids of this shard that something receives now, or the one that a replay names.
    std::set<MessageId> receivedNow() const
    {
        const sandbox::u64 only = faults::setting("MIRAVO_FAULT_MESSAGE");
        std::set<MessageId> ids;
        int place = 0;
        for (const auto& [id, payloads] : m_payloads) {
            const bool isMine = only ? id == only : place++ % kShards == GetParam();
            if (isMine && isReceived(id))
                ids.insert(id);
        }
        return ids;
    }

    /// Delivers every variant of every payload of `ids`, each as a push. Whenever one has led away from `window`,
    /// `restore` brings the player back and names the window anew.
    void deliver(const std::set<MessageId>& ids, std::string_view where, engine::RefPtr<engine::Node>& window,
                 const std::function<bool()>& restore)
    {
        m_nodesAtStart = countNodes(m_player->scene());
        for (const MessageId id : ids) {
            int restores = 0;
            for (const Bytes& payload : m_payloads[id]) {
                const std::vector<faults::Variant> variants = faults::variantsOf(payload, m_random);
                for (std::size_t index = 0; index < variants.size(); ++index) {
                    // A message that leads elsewhere each time, as into a battle, is tried on a sample.
                    if (m_failures >= kMostFailures)
                        return;
                    if (restores >= kRestoresInFull && index % kSampleOfTheRest != 0)
                        continue;
                    m_trace.step(fmt::format("{} {}, {}", faults::nameOf(id), where, variants[index].what),
                                 fmt::format("MIRAVO_FAULT_MESSAGE={}", id));
                    deliverOne(id, variants[index]);
                    // Each copy of a reply may open a window of its own, which is not what is tried here.
                    const bool hasPiledUp = countNodes(m_player->scene()) > m_nodesAtStart * 3 / 2 + kNodesOver;
                    if (!isShown(window) || hasPiledUp) {
                        ++restores;
                        if (!restoreFrom(restore))
                            return;
                    }
                }
            }
            // Looking for what covers the window takes longer, so it waits for the last variant.
            if (isShown(window) && faults::isHome(*m_player) != (window == m_homeWindow) && !restoreFrom(restore))
                return;
        }
    }

    bool restoreFrom(const std::function<bool()>& restore)
    {
        const bool restored = restore();
        m_nodesAtStart = countNodes(m_player->scene());
        return restored;
    }

    static std::size_t countNodes(const engine::Node& node)
    {
        std::size_t count = 1;
        for (const engine::RefPtr<engine::Node>& child : node.children())
            count += countNodes(*child);
        return count;
    }

    bool isShown(const engine::RefPtr<engine::Node>& window) const
    {
        QOR_SceneMain* const main = QOR_SceneMain::getCurrentInstance();
        return main && &m_player->scene() == main && !engine::scenes::isInTransition() &&
               main->getCurrentFunctionWindow() == window.get() && QOR_ClientSocket::isAlive() &&
               QOR_ClientSocket::getInstance()->isConnected();
    }

    engine::RefPtr<engine::Node> currentWindow() const
    {
        QOR_SceneMain* const main = QOR_SceneMain::getCurrentInstance();
        return main ? main->getCurrentFunctionWindow() : nullptr;
    }

    void deliverOne(MessageId id, const faults::Variant& variant)
    {
        sandbox::Writer bytes;
        for (const sandbox::u8 byte : variant.payload)
            bytes.put(byte);
        m_player->sandbox().push(id, bytes);
        m_player->settle();

        // A damaged message may be logged as such, and may lead to requests that the sandbox cannot answer.
        const std::vector<std::string> errors = m_player->takeErrors();
        const std::vector<std::string> sandboxErrors = sandbox::takeErrors();
        if (variant.payload == m_payloads[id].front() && !errors.empty())
            fail(fmt::format("A whole message was logged as an error: {}", fmt::join(errors, " | ")));
        if (testing::Test::HasFatalFailure())
            fail("The client failed a step");
        if (const std::size_t nodes = countNodes(m_player->scene()); nodes > kMostNodes) {
            fail(fmt::format("The client built {} nodes", nodes));
            startPlayer();
        }
    }

    /// Home, by taps, or a fresh start when they do not get there.
    bool returnHome()
    {
        if (faults::goHome(*m_player, kTapsHome) < 0) {
            fail(fmt::format("The player could not get home in {} taps", kTapsHome));
            startPlayer();
        }
        m_homeWindow = currentWindow();
        return faults::isHome(*m_player);
    }

    /// Not by its entrance: how the player gets there is not what is tried here.
    bool openFeature(FunctionType type)
    {
        const bool isOpen = enterFunction(type);
        m_player->settle();
        m_player->wait(1);
        return isOpen && QOR_SceneMain::getCurrentInstance()->getCurrentFunctionWindow();
    }

    void fail(const std::string& problem)
    {
        ++m_failures;
        ADD_FAILURE() << problem << "\n"
                      << screen::describe() << "\nAt: " << m_trace.currentStep()
                      << "\nReplay with: " << m_trace.replayCommand();
    }

    sandbox::u64 m_seed;
    faults::Trace m_trace;
    std::mt19937_64 m_random;
    std::map<MessageId, std::vector<Bytes>> m_payloads;
    std::unique_ptr<Pilot> m_player;
    engine::RefPtr<engine::Node> m_homeWindow;
    std::size_t m_nodesAtStart = 0;
    int m_failures = 0;
};

TEST_P(Replies, NoDamagedMessageCrashesHangsOrTrapsThePlayer)
{
    ASSERT_TRUE(returnHome());
    const std::set<MessageId> atHome = receivedNow();
    deliver(atHome, "at home", m_homeWindow, [&] { return returnHome(); });
    std::set<MessageId> deliveredClosed = atHome;

    for (const FunctionType type : registeredFeatures()) {
        m_trace.step(fmt::format("opening feature {}", int(type)));
        if (!returnHome() || !openFeature(type))
            continue;
        std::set<MessageId> ownIds;
        std::ranges::set_difference(receivedNow(), atHome, std::inserter(ownIds, ownIds.end()));
        if (ownIds.empty())
            continue;
        engine::RefPtr<engine::Node> window = currentWindow();
        deliver(ownIds, fmt::format("with feature {} open", int(type)), window, [&] {
            if (!returnHome() || !openFeature(type))
                return false;
            window = currentWindow();
            return true;
        });
        // Once closed is enough for a message that several windows read.
        std::set<MessageId> notYetClosed;
        std::ranges::set_difference(ownIds, deliveredClosed, std::inserter(notYetClosed, notYetClosed.end()));
        deliveredClosed.insert(ownIds.begin(), ownIds.end());
        if (!returnHome())
            continue;
        deliver(notYetClosed, fmt::format("with feature {} closed", int(type)), m_homeWindow,
                [&] { return returnHome(); });
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Replies, testing::Range(0, kShards));

} // namespace
