#include "tools/sim/play_simulation.h"

#include "app/game_manager.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "engine/render/renderer.h"
#include "game/play/play_layer.h"
#include "game/world/ground.h"
#include "game/world/player.h"

#include <cstdlib>
#include <filesystem>

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kFrameWidth = 1024.0f;
constexpr float kFrameHeight = 768.0f;
} // namespace

PlaySimulation::PlaySimulation() = default;

PlaySimulation::~PlaySimulation() {
    if (m_pLayer)
        m_pLayer->release();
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

    Director* director = Director::getInstance();
    director->setView(View::create("zorblet-sim", Size(kFrameWidth, kFrameHeight)));
    director->setRenderer(nullptr);

    GameManager* gm = GameManager::Instance();
    gm->ResetImportantData();
    for (int w = 0; w < kWorldCount; ++w)
        gm->m_bWorldUnlocked[w] = true;
    const int world = options.world - 1;
    gm->m_iLevelState[world][options.level - 1] = ELevelState_Open;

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

PlaySimulation::Result PlaySimulation::Run(std::FILE* trace) {
    Result result;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    size_t next = 0;
    int frame = 0;
    for (; frame < m_options.maxFrames; ++frame) {
        // Input for frame k arrives just before it runs, stamped with the play clock after
        // frame k - 1, exactly as a tap would be.
        while (next < m_options.inputs.size() && m_options.inputs[next].frame <= frame) {
            if (m_options.inputs[next].frame == frame) {
                if (m_options.inputs[next].big)
                    m_pLayer->RequestBigJump();
                else
                    m_pLayer->RequestSmallJump();
            }
            ++next;
        }
        scheduler->update(kFrameTime);
        AutoreleasePool::getInstance()->clear();
        if (trace)
            WriteTraceLine(trace, frame);
        if (m_pLayer->GetPlayState() != EPlayState_Playing) {
            ++frame;
            break;
        }
    }
    result.frames = frame;
    result.score = m_pLayer->GetScore();
    result.starsPicked = m_pLayer->GetStarsPicked();
    result.starsTotal = m_pLayer->GetStarsTotal();
    const int state = m_pLayer->GetPlayState();
    if (state == EPlayState_LevelComplete) {
        result.kind = Result::Complete;
        const int world = m_options.world - 1;
        const int l = m_options.level - 1;
        m_pLayer->GotoNextLevel(false);
        GameManager* gm = GameManager::Instance();
        result.finalScore = gm->m_iLevelBestScore[world][l];
        result.levelState = gm->m_iLevelState[world][l];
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
