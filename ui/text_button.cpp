/*
 * Shows a text label with a touch box around it and can shake the label's position and rotation at
 * random intervals. Setup puts the label into a parent given by the caller, not under the button,
 * and may schedule update; Cleanup undoes both. Random motion has to be set up after Setup, which
 * ends by switching it off. Without a label the setters leave the display alone.
 */
#include "ui/text_button.h"

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/label.h"

#include <cstdlib>

TextButton* TextButton::create() {
    TextButton* button = new TextButton();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool TextButton::init() {
    return Node::init();
}

TextButton::~TextButton() {
    // The label hangs in another node, so destroying the button would not take it off the screen
    // by itself.
    Cleanup();
}

float TextButton::RangeRandom(float a, float b) {
    // lrand48 gives 0 up to 2^31 - 1, so the fraction runs from 0 to about 1. For a = 2 and b = 6,
    // a draw of 2^30 gives 4.
    return a + (b - a) * (static_cast<float>(lrand48()) / 2147483648.0f);
}

float TextButton::RandomSignedOffset(float range) {
    const float value = RangeRandom(0.0f, range);
    // Remainders 49 to 99 flip the sign, 51 of the 100.
    return lrand48() % 100 > 48 ? -value : value;
}

void TextButton::Setup(Node* parent, int z, int priority, float x, float y, float width,
                       float height) {
    Setup(parent, z, priority, x, y, width, height, "font.fnt");
}

void TextButton::Setup(Node* parent, int z, int priority, float x, float y, float width,
                       float height, const char* fontFile) {
    // Lets Setup be called again: the old label is removed and update is not scheduled twice.
    Cleanup();
    m_vPosition = Vec2(x, y);
    m_sizeBox = Size(width, height);
    m_pLabel = Label::createWithBMFont(fontFile ? fontFile : "font.fnt", "TEXT BUTTON");
    if (m_pLabel) {
        // The button's own reference keeps m_pLabel valid even if the parent drops the label.
        // Cleanup releases it.
        m_pLabel->retain();
        m_pLabel->setPosition(m_vPosition);
        m_pLabel->setWidth(width);
        SetTextAlign(EAlign_Center);
        if (parent)
            parent->addChild(m_pLabel, z);
    }
    // With kNoUpdate nothing is scheduled here, so random motion stands still unless someone else
    // calls update.
    if (priority != kNoUpdate) {
        Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, false);
        m_bScheduled = true;
    }
    ResetRandomMotion();
}

// Zero intervals turn both motions off, since update wants them above 0. The label itself stays
// where the last shake left it.
void TextButton::ResetRandomMotion() {
    m_fJitterTimer = 0.0f;
    m_fJitterIntervalMin = 0.0f;
    m_fJitterIntervalMax = 0.0f;
    m_fJitterRangeX = 1.0f;
    m_fJitterRangeY = 1.0f;
    m_fRotationTimer = 0.0f;
    m_fRotationIntervalMin = 0.0f;
    m_fRotationIntervalMax = 0.0f;
    m_fRotationBase = 0.0f;
    m_fRotationRange = 1.0f;
}

void TextButton::Cleanup() {
    // Comes before the label test because Setup schedules update even when no label could be made.
    if (m_bScheduled) {
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        m_bScheduled = false;
    }
    if (!m_pLabel)
        return;
    // Taken out of the parent before the release, which may drop the last reference.
    if (m_pLabel->getParent())
        m_pLabel->removeFromParent();
    m_pLabel->release();
    m_pLabel = nullptr;
}

void TextButton::update(float dt) {
    if (m_fJitterIntervalMin > 0.0f && m_fJitterIntervalMax > 0.0f) {
        m_fJitterTimer -= dt;
        // The timer is drawn anew, not topped up, so a long frame causes one move at most: with
        // 0.05 left and dt = 0.2 the label moves once and then waits a full new interval.
        if (m_fJitterTimer <= 0.0f) {
            const float dx = RandomSignedOffset(m_fJitterRangeX);
            const float dy = RandomSignedOffset(m_fJitterRangeY);
            m_fJitterTimer = RangeRandom(m_fJitterIntervalMin, m_fJitterIntervalMax);
            // The offset is added to the resting position, not to the current one, so shakes don't
            // pile up. At x = 100 and range 3 the label stays within 97 to 103.
            if (m_pLabel)
                m_pLabel->setPosition(m_vPosition + Vec2(dx, dy));
        }
    }
    if (m_fRotationIntervalMin > 0.0f && m_fRotationIntervalMax > 0.0f) {
        m_fRotationTimer -= dt;
        if (m_fRotationTimer <= 0.0f) {
            const float r = RandomSignedOffset(m_fRotationRange);
            m_fRotationTimer = RangeRandom(m_fRotationIntervalMin, m_fRotationIntervalMax);
            if (m_pLabel)
                m_pLabel->setRotation(m_fRotationBase + r);
        }
    }
}

void TextButton::SetText(const char* text) {
    if (m_pLabel)
        m_pLabel->setString(text ? text : "");
}

void TextButton::SetColor(const Color3B& color) {
    if (m_pLabel)
        m_pLabel->setColor(color);
}

void TextButton::SetOpacity(uint8_t opacity) {
    if (m_pLabel)
        m_pLabel->setOpacity(opacity);
}

void TextButton::SetScale(float scale) {
    if (m_pLabel)
        m_pLabel->setScale(scale);
}

void TextButton::SetVisible(bool visible) {
    if (m_pLabel)
        m_pLabel->setVisible(visible);
}

bool TextButton::IsVisible() const {
    return m_pLabel && m_pLabel->isVisible();
}

void TextButton::SetPosition(const Vec2& position) {
    // Kept even without a label, as the resting point for shakes and the origin of the touch box.
    m_vPosition = position;
    if (m_pLabel)
        m_pLabel->setPosition(position);
}

void TextButton::SetTextAlign(int align) {
    m_eTextAlign = align;
    if (!m_pLabel)
        return;
    // Only the horizontal anchor changes. It also moves the touch box, which IsPointInside lays
    // out from the same anchor: left-aligned, the box starts at the position's x.
    const float anchorY = m_pLabel->getAnchorPoint().y;
    switch (align) {
    case EAlign_Center:
        m_pLabel->setAnchorPoint(Vec2(0.5f, anchorY));
        m_pLabel->setAlignment(TextHAlignment::CENTER);
        break;
    case EAlign_Left:
        m_pLabel->setAnchorPoint(Vec2(0.0f, anchorY));
        m_pLabel->setAlignment(TextHAlignment::LEFT);
        break;
    case EAlign_Right:
        m_pLabel->setAnchorPoint(Vec2(1.0f, anchorY));
        m_pLabel->setAlignment(TextHAlignment::RIGHT);
        break;
    default:
        break;
    }
}

void TextButton::SetupRandomPosition(float intervalMin, float intervalMax, float rangeX,
                                     float rangeY) {
    m_fJitterIntervalMin = intervalMin;
    m_fJitterIntervalMax = intervalMax;
    m_fJitterRangeX = rangeX;
    m_fJitterRangeY = rangeY;
    // Drawing the first wait here keeps the label still until one interval has passed.
    m_fJitterTimer = RangeRandom(intervalMin, intervalMax);
}

void TextButton::SetupRandomRotation(float intervalMin, float intervalMax, float base,
                                     float range) {
    m_fRotationIntervalMin = intervalMin;
    m_fRotationIntervalMax = intervalMax;
    m_fRotationBase = base;
    m_fRotationRange = range;
    // `base` is not applied now; the label first turns to it, plus an offset, when this timer runs
    // out.
    m_fRotationTimer = RangeRandom(intervalMin, intervalMax);
}

bool TextButton::IsPointInside(const Vec2& point) const {
    // One factor serves both axes; a label without a parent uses 1.
    float k = 1.0f;
    if (m_pLabel && m_pLabel->getParent())
        k = m_pLabel->getParent()->getNodeToWorldTransform().a;
    return IsPointInside(point, k);
}

// Tests against the resting position, so the box doesn't shake with the label. Position (100, 50),
// box 80 by 20, a centred anchor and k = 2 give x from 120 to 280 and y from 80 to 120, edges
// included.
bool TextButton::IsPointInside(const Vec2& point, float k) const {
    const Vec2 anchor = m_pLabel ? m_pLabel->getAnchorPoint() : Vec2(0.5f, 0.5f);
    const float w = m_sizeBox.width * k;
    const float h = m_sizeBox.height * k;
    const float left = m_vPosition.x * k - w * anchor.x;
    const float bottom = m_vPosition.y * k - h * anchor.y;
    return left <= point.x && point.x <= left + w && bottom <= point.y && point.y <= bottom + h;
}
