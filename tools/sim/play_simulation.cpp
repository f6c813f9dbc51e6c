#include "tools/sim/play_simulation.h"

#include "tools/sim/art_contract.h"

#include "app/game_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "game/play/play_layer.h"
#include "game/world/bounce_pad.h"
#include "game/world/force_field.h"
#include "game/world/ground.h"
#include "game/world/obstacle.h"
#include "game/world/player.h"
#include "game/world/star.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
} // namespace

PlaySimulation::PlaySimulation() = default;

PlaySimulation::~PlaySimulation() {
    if (m_pLayer)
        m_pLayer->release();
    // The next level built after a completed run is still in the pool: let it go too.
    AutoreleasePool::getInstance()->clear();
    if (!m_dataDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
}

bool PlaySimulation::Setup(const SimOptions& options, std::string& error) {
    m_options = options;
    // The run saves its result like the game does; a private folder keeps the player's own
    // saved game out of reach.
    char pattern[] = "/tmp/zorblet-sim-XXXXXX";
    if (!mkdtemp(pattern)) {
        error = "cannot create a data folder under /tmp";
        return false;
    }
    m_dataDir = pattern;
    FileUtils::getInstance()->setWritablePath(m_dataDir + "/");
    UserDefault::resetInstance();
    srand48(0);
    // Sounds are neither played nor kept (a long search would pile them up); missing art is
    // no news here.
    AudioEngine::getInstance()->setBackend(std::make_unique<SilentAudioBackend>());
    setEngineLogHook([](const std::string&) {});
    // The logic measures sprites by their content size; the contract sizes stand in for the
    // art so that a run is the same whether or not the sheet was built.
    if (!RegisterArtContractFrames()) {
        error = "cannot create the stand-in sprite frames";
        return false;
    }

    Director* director = Director::getInstance();
    director->setView(View::create("zorblet-sim", Size(options.frameWidth, options.frameHeight)));
    director->setRenderer(nullptr);

    GameManager* gm = GameManager::Instance();
    gm->ResetImportantData();
    // Every world unlocked, and the played level open (a fresh record has it locked or open).
    for (int w = 0; w < kWorldCount; ++w)
        gm->UnlockWorld(w);
    const int world = options.world - 1;
    gm->OpenLevel(world, options.level);

    m_pLayer = PlayLayer::create();
    if (!m_pLayer) {
        error = "cannot create the play layer";
        return false;
    }
    m_pLayer->retain();
    m_pLayer->SetWorldAndLevel(world, options.level);
    if (!m_pLayer->PreparePlaySelectedLevel()) {
        error = "--level: no such level";
        return false;
    }
    m_pLayer->StartPlayingNow();
    director->getScheduler()->scheduleUpdate(m_pLayer, 0, false);
    return true;
}

void PlaySimulation::Request(bool big) {
    m_iRequestFrame = m_iFrame;
    if (big)
        m_pLayer->RequestBigJump();
    else
        m_pLayer->RequestSmallJump();
}

void PlaySimulation::Save(Snapshot& snapshot) const {
    snapshot.play.Save(*m_pLayer);
    snapshot.frame = m_iFrame;
    snapshot.requestFrame = m_iRequestFrame;
}

void PlaySimulation::Restore(const Snapshot& snapshot) {
    snapshot.play.Restore(*m_pLayer);
    m_iFrame = snapshot.frame;
    m_iRequestFrame = snapshot.requestFrame;
}

bool PlaySimulation::Step() {
    Director::getInstance()->getScheduler()->update(kFrameTime);
    AutoreleasePool::getInstance()->clear();
    ++m_iFrame;
    return IsPlaying();
}

bool PlaySimulation::IsPlaying() const {
    return m_pLayer->GetPlayState() == EPlayState_Playing;
}

bool PlaySimulation::IsDoomed() const {
    const Player* p = m_pLayer->GetPlayer();
    // Falling into a hole while running out past the end could still cross the finish.
    return p->IsCollided() || p->IsLevelFailed() || (p->IsFallingOut() && !p->IsMovingOut());
}

// A jump request is read by a tick that starts in Moving (the jump command), by one that
// lands a jump, a fall or a bounce on solid ground (the command again, at touchdown), and by
// one that starts in a field that can be left; each such read serves what is pending. A tap
// that is still pending at a read acts there exactly as a tap made just before that tick
// would, and a tap that no tick reads expires and changes nothing. So every input schedule
// plays like one whose taps all fall on frames whose tick may read a request, and those are
// the frames on which a tap can matter. Touchdown in the coming tick is foreseen from the
// arc, the height and the game speed, with room for the speed to rise on the way.
bool PlaySimulation::CanTapMatter() const {
    const Player* p = m_pLayer->GetPlayer();
    using S = Player::EState;
    switch (p->GetState()) {
    case S::Moving:
        return true;
    case S::InForceField:
        if (p->IsInExitableForceField())
            return true;
        break;
    case S::JumpSmall:
    case S::JumpBig:
    case S::Falling:
    case S::Bouncing:
        break;
    default:
        // Idle, falling out, crashed, failed: nothing reads a request any more.
        return false;
    }
    const float unit = m_pLayer->GetUnitBlockSize();
    // The most ground the coming tick can cover.
    const float step = (m_pLayer->GetGameSpeed() + 6.0f * unit) * kFrameTime;
    switch (p->GetState()) {
    case S::JumpSmall:
    case S::JumpBig:
        return p->GetJumpLength() - p->GetJumpProgress() <= step;
    case S::Falling:
        return p->GetHeightAboveGround() <= step;
    case S::Bouncing:
        // The descent starts past half the arc and falls faster every tick.
        if (p->IsBounceRising())
            return 0.5f * p->GetJumpLength() - p->GetJumpProgress() <= step;
        return p->GetHeightAboveGround() <= step * (p->GetFallSpeedFactor() + step * 0.01f);
    default:
        // In a field that cannot be left the player neither lands nor reads a request.
        return false;
    }
}

PlayStateKey PlaySimulation::StateKey() const {
    return m_keyBuilder.Of(*m_pLayer, m_iFrame);
}

int PlaySimulation::GetPlayerBlock() const {
    return m_pLayer->GetGround()->GetBlockAtPos(m_pLayer->GetPlayer()->GetPositionX());
}

bool PlaySimulation::HasPendingRequest() const {
    return m_pLayer->IsSmallJumpRequested() || m_pLayer->IsBigJumpRequested();
}

int PlaySimulation::GetStarsPicked() const {
    return m_pLayer->GetStarsPicked();
}
int PlaySimulation::GetStarsMissed(const std::vector<const Star*>& required) const {
    // Stars that scrolled off the left edge have left the active list: count what is ahead.
    int ahead = 0;
    for (auto it = m_pLayer->GetStars().Head(); it; it = it->next) {
        const bool gone = IsStarBehindPlayer(*m_pLayer, it->value->GetPositionX());
        if (gone && !it->value->IsUsed() &&
            std::find(required.begin(), required.end(), it->value) != required.end())
            return m_pLayer->GetStarsTotal() + 1;
        ahead += !it->value->IsUsed() && !gone;
    }
    return m_pLayer->GetStarsTotal() - m_pLayer->GetStarsPicked() - ahead;
}

bool PlaySimulation::LeavesAnyOf(const std::vector<const Star*>& stars) const {
    // A picked star stays in the list until it has flown off; one that left the list unpicked
    // fell behind the player first, which GetStarsMissed reports while it is still there.
    for (auto it = m_pLayer->GetStars().Head(); it; it = it->next)
        if (!it->value->IsUsed() && std::find(stars.begin(), stars.end(), it->value) != stars.end())
            return true;
    return false;
}

int PlaySimulation::GetStarsTotal() const {
    return m_pLayer->GetStarsTotal();
}

PlaySimulation::Result PlaySimulation::Run(std::FILE* trace) {
    size_t next = 0;
    while (m_iFrame < m_options.maxFrames) {
        // Input for frame k arrives just before it runs, stamped with the play clock after
        // frame k - 1, exactly as a tap would be.
        while (next < m_options.inputs.size() && m_options.inputs[next].frame <= m_iFrame) {
            if (m_options.inputs[next].frame == m_iFrame)
                Request(m_options.inputs[next].big);
            ++next;
        }
        const int frame = m_iFrame;
        const bool playing = Step();
        if (trace)
            WriteTraceLine(trace, frame);
        if (!playing)
            break;
    }
    return Finish(true);
}

PlaySimulation::Result PlaySimulation::Finish(bool record) {
    Result result;
    result.frames = m_iFrame;
    result.score = m_pLayer->GetScore();
    result.starsPicked = m_pLayer->GetStarsPicked();
    result.starsTotal = m_pLayer->GetStarsTotal();
    const int state = m_pLayer->GetPlayState();
    if (state == EPlayState_LevelComplete) {
        result.kind = Result::Complete;
        if (record) {
            const int world = m_options.world - 1;
            const int l = m_options.level - 1;
            m_pLayer->GotoNextLevel(false);
            GameManager* gm = GameManager::Instance();
            result.finalScore = gm->m_iLevelBestScore[world][l];
            result.levelState = gm->m_iLevelState[world][l];
        }
    } else if (state == EPlayState_Failed) {
        result.kind = Result::Failed;
    }
    return result;
}

void PlaySimulation::WriteTraceLine(std::FILE* trace, int frame) const {
    Player* p = m_pLayer->GetPlayer();
    Ground* g = m_pLayer->GetGround();
    // %.9g prints every float so that it reads back to the same bits.
    std::fprintf(
        trace,
        "{\"frame\":%d,\"playState\":%d,\"playerState\":%d,\"x\":%.9g,\"y\":%.9g,"
        "\"rotation\":%.9g,\"speed\":%.9g,\"groundOffsetY\":%.9g,\"firstBlock\":%d,"
        "\"firstBlockX\":%.9g,\"score\":%d,\"starsPicked\":%d}\n",
        frame, m_pLayer->GetPlayState(), static_cast<int>(p->GetState()),
        static_cast<double>(p->GetPositionX()), static_cast<double>(p->GetPositionY()),
        static_cast<double>(p->GetRotation()), static_cast<double>(m_pLayer->GetGameSpeed()),
        static_cast<double>(m_pLayer->GetGroundOffsetY()), g->GetFirstBlock(),
        static_cast<double>(g->GetFirstBlockX()), m_pLayer->GetScore(), m_pLayer->GetStarsPicked());
}

std::string PlaySimulation::SummaryLine(const Result& r) {
    const char* kinds[] = {"complete", "failed", "timeout"};
    char line[256];
    if (r.kind == Result::Complete)
        std::snprintf(line, sizeof line,
                      "{\"result\":\"%s\",\"frames\":%d,\"score\":%d,\"starsPicked\":%d,"
                      "\"starsTotal\":%d,\"finalScore\":%d,\"levelState\":%d}",
                      kinds[r.kind], r.frames, r.score, r.starsPicked, r.starsTotal, r.finalScore,
                      r.levelState);
    else
        std::snprintf(line, sizeof line,
                      "{\"result\":\"%s\",\"frames\":%d,\"score\":%d,\"starsPicked\":%d,"
                      "\"starsTotal\":%d,\"finalScore\":null,\"levelState\":null}",
                      kinds[r.kind], r.frames, r.score, r.starsPicked, r.starsTotal);
    return line;
}
