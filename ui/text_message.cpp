/*
 * Shows a label for a limited time, moving it and fading it out through per-frame updates. Setup
 * resets age, fade, opacity, scale and motion, attaches the label and schedules update, so the
 * setters for these belong after it. When the age reaches the duration, update hands the message
 * to its owner, or calls Cleanup if there is none.
 */
#include "ui/text_message.h"

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/label.h"

#include <algorithm>

namespace {
// Clamping comes first because converting an out-of-range float to uint8_t is undefined; the
// fraction is dropped, so 0.5 gives 127.
uint8_t UnitToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}
} // namespace

TextMessage* TextMessage::create(const char* fontFile, TextMessageOwner* owner) {
    TextMessage* message = new TextMessage();
    if (message->initWithFont(fontFile, owner)) {
        message->autorelease();
        return message;
    }
    // The destructor copes with a half-built message, since Destroy returns early on a null label.
    delete message;
    return nullptr;
}

TextMessage::~TextMessage() {
    if (m_bScheduled)
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    Destroy();
}

bool TextMessage::initWithFont(const char* fontFile, TextMessageOwner* owner) {
    if (!Node::init() || !fontFile)
        return false;
    m_pLabel = Label::createWithBMFont(fontFile, "text message", TextHAlignment::CENTER);
    if (!m_pLabel)
        return false;
    // This reference keeps the label alive while it has no parent between uses; Destroy releases
    // it.
    m_pLabel->retain();
    m_pOwner = owner;
    return true;
}

void TextMessage::Setup(const char* text, const Vec2& position, float duration, Node* parent,
                        int z) {
    m_fDuration = duration;
    m_fAge = 0.0f;
    // A fade start equal to the duration means no fade until SetFadeOutStartTime moves it earlier.
    m_fFadeOutStartTime = duration;
    if (m_pLabel) {
        m_pLabel->setString(text ? text : "");
        m_pLabel->setPosition(position);
    }
    SetOpacity(1.0f);
    SetScale(1.0f);
    SetMoveParams(0.0f, Vec2(0.0f, 0.0f));
    if (m_pLabel && parent) {
        if (m_pLabel->getParent())
            m_pLabel->removeFromParent();
        parent->addChild(m_pLabel, z);
    }
    // Not part of the scene, so the update goes straight to the scheduler (a node's own
    // update would stay paused while it is not running).
    if (!m_bScheduled) {
        Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
        m_bScheduled = true;
    }
}

void TextMessage::update(float dt) {
    m_fAge += dt;
    if (m_fAge >= m_fDuration) {
        if (m_pOwner)
            m_pOwner->FreeTextMessage(this);
        else
            Cleanup();
        // Nothing of the message is touched once it has been handed back.
        return;
    }
    // The fade is linear from m_fOpacity: with duration 2, fade start 1.5 and opacity 1, age 1.75
    // gives 0.25 * 1 / 0.5 = 0.5.
    if (m_fAge >= m_fFadeOutStartTime && m_pLabel) {
        const float window = m_fDuration - m_fFadeOutStartTime;
        // An empty window has no fade to run: the message is already at its end.
        const float f = window > 0.0f ? (m_fDuration - m_fAge) * m_fOpacity / window : 0.0f;
        m_pLabel->setOpacity(UnitToByte(f));
    }
    // The direction is not normalised, so its length multiplies the speed.
    if (m_fMoveSpeed > 0.0f && m_pLabel)
        m_pLabel->setPosition(m_pLabel->getPosition() + m_vMoveDirection * (m_fMoveSpeed * dt));
}

void TextMessage::SetColor(float r, float g, float b) {
    SetColor(Color3B(UnitToByte(r), UnitToByte(g), UnitToByte(b)));
}

void TextMessage::SetColor(const Color3B& color) {
    if (m_pLabel)
        m_pLabel->setColor(color);
}

void TextMessage::SetOpacity(float opacity) {
    m_fOpacity = std::clamp(opacity, 0.0f, 1.0f);
    if (m_pLabel)
        m_pLabel->setOpacity(UnitToByte(m_fOpacity));
}

void TextMessage::SetScale(float scale) {
    if (m_pLabel)
        m_pLabel->setScale(scale);
}

void TextMessage::SetMoveParams(float speed, const Vec2& direction) {
    m_fMoveSpeed = speed;
    m_vMoveDirection = direction;
}

void TextMessage::SetDuration(float duration) {
    m_fDuration = duration;
}

void TextMessage::SetFadeOutStartTime(float time) {
    // The limit is the current duration, so call SetDuration first when changing both. The inner
    // max keeps the upper bound from dropping below zero, which std::clamp requires.
    m_fFadeOutStartTime = std::clamp(time, 0.0f, std::max(m_fDuration, 0.0f));
}

void TextMessage::Cleanup() {
    if (m_bScheduled) {
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        m_bScheduled = false;
    }
    if (m_pLabel && m_pLabel->getParent())
        m_pLabel->removeFromParent();
}

void TextMessage::Destroy() {
    if (!m_pLabel)
        return;
    if (m_pLabel->getParent())
        m_pLabel->removeFromParent();
    m_pLabel->release();
    // Clearing the pointer lets the destructor call Destroy again without a second release.
    m_pLabel = nullptr;
}
