#pragma once

#include "engine/scene/node.h"

class Label;
class TextMessage;

// Whoever keeps the pool of text messages; a message hands itself back here when its life
// is over. The game manager is the one owner in the game.
class TextMessageOwner {
public:
    virtual ~TextMessageOwner() = default;
    virtual void FreeTextMessage(TextMessage* message) = 0;
};

// A short-lived floating text (a bonus message): it drifts, fades out at the end of its life
// and then returns itself to its owner's pool. The message node itself never joins the scene;
// only its label does, under the parent given to Setup.
class TextMessage : public Node {
public:
    // A message drawing in `fontFile`; null when the font cannot be loaded.
    static TextMessage* create(const char* fontFile, TextMessageOwner* owner);
    ~TextMessage() override;

    void Setup(const char* text, const Vec2& position, float duration, Node* parent, int z);
    void update(float dt) override;

    // Each component 0..1; values outside are clamped before they become a byte.
    void SetColor(float r, float g, float b);
    void SetColor(const Color3B& color);
    // Clamped to 0..1: the opacity before fading.
    void SetOpacity(float opacity);
    void SetScale(float scale);
    void SetMoveParams(float speed, const Vec2& direction);
    void SetDuration(float duration);
    // Clamped to 0..duration.
    void SetFadeOutStartTime(float time);
    // Stops the update and takes the label off its parent; the message can be set up again.
    void Cleanup();
    // Takes the label off its parent and lets it go; the message cannot be used afterwards.
    void Destroy();

    Label* GetLabel() const { return m_pLabel; }
    float GetAge() const { return m_fAge; }
    float GetDuration() const { return m_fDuration; }
    float GetFadeOutStartTime() const { return m_fFadeOutStartTime; }
    float GetOpacity() const { return m_fOpacity; }
    bool IsScheduled() const { return m_bScheduled; }

protected:
    TextMessage() = default;
    bool initWithFont(const char* fontFile, TextMessageOwner* owner);

    Label* m_pLabel = nullptr;
    float m_fFadeOutStartTime = 0.0f;
    float m_fDuration = 0.0f;
    float m_fAge = 0.0f;
    Vec2 m_vMoveDirection;
    float m_fMoveSpeed = 0.0f;
    float m_fOpacity = 1.0f;
    TextMessageOwner* m_pOwner = nullptr;
    bool m_bScheduled = false;
};
