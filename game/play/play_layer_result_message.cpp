// The level-complete message's result: the rating the level gets, what made the score and
// whether it is a new best. The stars, lines and badge are children of the message, so they
// come in and leave with it.

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/play/play_layer.h"
#include "game/world/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Positions on the message picture (its content size, origin bottom left).
constexpr float kStarsY = 300.0f;
// The star centres are a step apart around the middle of the picture: w/2 - 100, w/2 and w/2 +
// 100.
constexpr float kStarStep = 100.0f;
constexpr float kMiddleStarLift = 10.0f;
constexpr float kMiddleStarScale = 1.15f;
constexpr float kLineMargin = 60.0f;
constexpr float kFirstLineY = 236.0f;
constexpr float kLineStep = 36.0f;
constexpr float kTotalY = 62.0f;
constexpr float kLineScale = 0.62f;
constexpr float kTotalScale = 0.85f;
constexpr int kTotalLine = PlayLayer::kResultLines - 1;
// A line that added nothing is drawn faint.
constexpr uint8_t kFaintOpacity = 110;
// The earned stars pop in one after another once the message rests.
constexpr float kStarDelay = 0.1f;
// Equal to the pop time, so each star starts as the one before it finishes: at 0.1, 0.3 and 0.5 s,
// the third being done at 0.7 s.
constexpr float kStarInterval = 0.2f;
constexpr float kStarPop = 0.2f;

// Returns a sprite without art when the frame is missing, so callers use the result without a null
// check. Labels are different: AddResultLabel can return null.
Sprite* AddChildFrame(Node* parent, const char* frame, float x, float y, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        sprite = Sprite::create();
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}
} // namespace

// Works from the same four run values that GotoNextLevel hands to LevelProgress::Finish. Keep the
// two in step, or the message may show a result other than the one that gets recorded.
LevelProgress::Result PlayLayer::GetRunResult() const {
    const LevelProgress::Run run{m_pPlayer->GetAttempts(), m_iStarsPicked, m_iStarsTotal, m_iScore};
    return LevelProgress(Record()).Evaluate(m_iWorld, m_iLevel, run);
}

// anchorX sets the alignment around x: 0 starts the text there, 1 ends it there and 0.5 centres
// it. Returns null when the font cannot be loaded, and the members holding these labels keep that
// null, so each use has to check.
Label* PlayLayer::AddResultLabel(const char* text, float x, float y, float scale, float anchorX) {
    Label* label = Label::createWithBMFont(GetFontNameForCurrentLanguage(), text);
    if (!label)
        return nullptr;
    label->setAnchorPoint(Vec2(anchorX, 0.5f));
    label->setScale(scale);
    label->setPosition(x, y);
    m_pLevelCompleteSprite->addChild(label, 2);
    return label;
}

// Runs once, from CreateMessages, after the level-complete sprite exists, because everything here
// is parented to it. What is visible is left to ShowResultMessage.
void PlayLayer::CreateResultMessage() {
    Sprite* message = m_pLevelCompleteSprite;
    const Size size = message->getContentSize();
    const float w = size.width;
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const float x = w * 0.5f + kStarStep * static_cast<float>(i - 1);
        const float y = kStarsY + (middle ? kMiddleStarLift : 0.0f);
        // Both pictures share one place: the missed star at z 1 and the earned one at z 2 above
        // it, so an earned star grows over the missed one.
        for (int earned = 0; earned < 2; ++earned) {
            Sprite* star = AddChildFrame(
                message, earned ? "msg_star_earned.psd" : "msg_star_missed.psd", x, y, 1 + earned);
            // The outer stars lean by -12 and 12 degrees; the middle one stays upright.
            star->setRotation(12.0f * static_cast<float>(i - 1));
            star->setScale(middle ? kMiddleStarScale : 1.0f);
            m_pResultStars[i][earned] = star;
        }
    }
    // Made with the longest texts they show, so showing a result later allocates nothing; the
    // names that never change are set here once.
    const char* names[kResultLines] = {GetLocalizedString("result_run_score", "RUN SCORE"),
                                       "ALL STARS 99/99", "ATTEMPT 99999",
                                       GetLocalizedString("result_three_stars", "THREE-STAR BONUS"),
                                       GetLocalizedString("result_total", "TOTAL")};
    for (int line = 0; line < kResultLines; ++line) {
        const bool total = line == kTotalLine;
        const float y = total ? kTotalY : kFirstLineY - kLineStep * static_cast<float>(line);
        const float scale = total ? kTotalScale : kLineScale;
        m_pResultNames[line] = AddResultLabel(names[line], kLineMargin, y, scale, 0.0f);
        // Anchored at its right end, so a longer number grows to the left and the last digits stay
        // in one column.
        m_pResultValues[line] = AddResultLabel("+99999999", w - kLineMargin, y, scale, 1.0f);
    }
    m_pResultSkippedLabel = AddResultLabel(GetLocalizedString("result_skipped", "LEVEL SKIPPED"),
                                           w * 0.5f, kFirstLineY - kLineStep, kTotalScale, 0.5f);
    // Centred at the height of the total, and at z 3 so that it covers the labels at z 2.
    m_pNewBestSprite = AddChildFrame(message, "msg_newbest.psd", w * 0.5f, kTotalY, 3);
    m_pNewBestSprite->setRotation(-4.0f);
    const Size badge = m_pNewBestSprite->getContentSize();
    m_pNewBestLabel = Label::createWithBMFont(GetFontNameForCurrentLanguage(),
                                              GetLocalizedString("result_new_best", "NEW BEST!"));
    // As a child of the badge the label is placed in the badge's own coordinates and follows its
    // tilt and pulse. Without the font the badge stays, only without text.
    if (m_pNewBestLabel) {
        m_pNewBestLabel->setScale(0.6f);
        m_pNewBestLabel->setPosition(badge.width * 0.5f, badge.height * 0.5f + 4.0f);
        m_pNewBestSprite->addChild(m_pNewBestLabel, 1);
    }
}

// Fills in the nodes made by CreateResultMessage and leaves the earned stars for
// AnimateResultMessage to grow. Call it while m_iScore still holds the run's score: GotoNextLevel
// replaces it with the score that Finish returns.
void PlayLayer::ShowResultMessage() {
    if (!m_pLevelCompleteSprite)
        return;
    const bool skipped = m_bSkipLevel;
    // A skipped level is not evaluated; the default result only feeds texts that stay hidden.
    const LevelProgress::Result result = skipped ? LevelProgress::Result{} : GetRunResult();
    // The rating the record will hold: an open level (finished without either goal) has none.
    m_iResultStars = skipped ? 0 : std::clamp(result.state, 0, 3);
    for (int i = 0; i < 3; ++i) {
        m_pResultStars[i][0]->setVisible(!skipped);
        m_pResultStars[i][1]->setVisible(!skipped && i < m_iResultStars);
        // At scale 0 an earned star cannot be seen although it is visible, so the missed star
        // shows until the animation reaches it. This also undoes the scale left by the previous
        // result.
        m_pResultStars[i][1]->setScale(0.0f);
    }

    // Lines 1 and 2 name what the run did; the other names were set once at creation.
    char names[3][64] = {};
    char values[kResultLines][32] = {};
    std::snprintf(values[0], sizeof values[0], "%i", result.runScore);
    // Used as the format for three values with one int each, so a translation must keep exactly
    // one %i.
    const char* plus = GetLocalizedFormat("result_bonus", "+%i");
    if (result.firstTryBonus > 0) {
        std::snprintf(names[1], sizeof names[1], "%s",
                      GetLocalizedString("result_first_try", "FIRST TRY"));
        std::snprintf(values[1], sizeof values[1], plus, result.firstTryBonus);
    } else {
        std::snprintf(names[1], sizeof names[1], GetLocalizedFormat("result_attempt", "ATTEMPT %i"),
                      m_pPlayer->GetAttempts());
        std::snprintf(values[1], sizeof values[1], plus, result.attemptBonus);
    }
    // A level without stars counts 0 of 0 as all of them.
    const bool allStars = m_iStarsPicked == m_iStarsTotal;
    std::snprintf(names[2], sizeof names[2],
                  allStars ? GetLocalizedFormat("result_all_stars", "ALL STARS %i/%i")
                           : GetLocalizedFormat("result_stars", "STARS %i/%i"),
                  m_iStarsPicked, m_iStarsTotal);
    std::snprintf(values[2], sizeof values[2], plus, result.starsBonus);
    std::snprintf(values[3], sizeof values[3], plus, result.threeStarBonus);
    std::snprintf(values[kTotalLine], sizeof values[kTotalLine], "%i", result.finalScore);

    const int amounts[kResultLines] = {result.runScore, result.firstTryBonus + result.attemptBonus,
                                       result.starsBonus, result.threeStarBonus, result.finalScore};
    for (int line = 0; line < kResultLines; ++line) {
        // The run score stays at full strength even at 0; the other lines, the total included,
        // turn faint at 0.
        const uint8_t opacity = amounts[line] > 0 || line == 0 ? 255 : kFaintOpacity;
        for (Label* label : {m_pResultNames[line], m_pResultValues[line]}) {
            if (!label)
                continue;
            label->setVisible(!skipped);
            label->setOpacity(opacity);
        }
        // Only these two names change per run. The array has three rows, with row 0 unused, so the
        // line check also keeps the index in range.
        if (m_pResultNames[line] && line >= 1 && line <= 2)
            m_pResultNames[line]->setString(names[line]);
        if (m_pResultValues[line])
            m_pResultValues[line]->setString(values[line]);
    }
    if (m_pResultSkippedLabel)
        m_pResultSkippedLabel->setVisible(skipped);
    m_pNewBestSprite->setVisible(!skipped && result.newBest);
    // The pulse leaves the badge at whatever scale its last frame had.
    m_pNewBestSprite->setScale(1.0f);
}

// Everything follows from restTime, the time since the message came to rest, and nothing is
// accumulated, so the frame rate does not matter. After a skip m_iResultStars is 0 and the loop
// does nothing.
void PlayLayer::AnimateResultMessage(float restTime) {
    for (int i = 0; i < m_iResultStars; ++i) {
        const float start = kStarDelay + kStarInterval * static_cast<float>(i);
        // Runs from 0 to 1 during the star's own pop and holds at either end. For star 1, which
        // starts at 0.3 s, a restTime of 0.4 gives 0.5.
        const float u = std::clamp((restTime - start) / kStarPop, 0.0f, 1.0f);
        // Grows a little past its size and settles.
        const float pop = u + 0.3f * std::sin(u * 3.14159265f);
        // setScale replaces the size given at creation, so the middle star's larger scale has to
        // be applied again here.
        m_pResultStars[i][1]->setScale(pop * (i == 1 ? kMiddleStarScale : 1.0f));
    }
    if (m_pNewBestSprite->isVisible())
        m_pNewBestSprite->setScale(1.0f + 0.06f * std::sin(restTime * 6.0f));
}
