#pragma once

#include "common/units.h"
#include "engine/scene/node.h"

class Label;

// A bitmap-font label in a fixed box, with alignment, a hit test and optional random jitter
// of position and rotation. The button node itself stays out of the scene; its label is added
// to the parent given to Setup.
class TextButton : public Node {
public:
    // No update is scheduled when Setup gets this priority.
    static constexpr int kNoUpdate = -2147483647;

    static TextButton* create();
    bool init() override;
    ~TextButton() override;

    virtual void Setup(Node* parent, int z, int priority, float x, float y, float width,
                       float height);
    virtual void Setup(Node* parent, int z, int priority, float x, float y, float width,
                       float height, const char* fontFile);
    virtual void Cleanup();
    void update(float dt) override;

    void SetText(const char* text);
    void SetColor(const Color3B& color);
    void SetOpacity(uint8_t opacity);
    void SetScale(float scale);
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetPosition(const Vec2& position);
    void SetTextAlign(int align);
    void SetupRandomPosition(float intervalMin, float intervalMax, float rangeX, float rangeY);
    void SetupRandomRotation(float intervalMin, float intervalMax, float base, float range);
    // `point` in pixels, y up; the box is scaled by the parent's scale to the screen (the
    // size scale factor of the layer the label sits in).
    bool IsPointInside(const Vec2& point) const;
    // The same with an explicit design-unit-to-pixel factor.
    bool IsPointInside(const Vec2& point, float sizeScaleFactor) const;

    Label* GetLabel() const { return m_pLabel; }
    const Vec2& GetBoxPosition() const { return m_vPosition; }
    int GetTextAlign() const { return m_eTextAlign; }

    // a + (b - a) × (a draw of the 48-bit generator / 2^31).
    static float RangeRandom(float a, float b);

protected:
    TextButton() = default;
    void ResetRandomMotion();
    // A value in [0, range], negated with a chance of 51 in 100.
    static float RandomSignedOffset(float range);

    Label* m_pLabel = nullptr;
    Vec2 m_vPosition;
    Size m_sizeBox;
    int m_eTextAlign = EAlign_Center;
    float m_fJitterTimer = 0.0f;
    float m_fJitterIntervalMin = 0.0f;
    float m_fJitterIntervalMax = 0.0f;
    float m_fJitterRangeX = 1.0f;
    float m_fJitterRangeY = 1.0f;
    float m_fRotationTimer = 0.0f;
    float m_fRotationIntervalMin = 0.0f;
    float m_fRotationIntervalMax = 0.0f;
    float m_fRotationBase = 0.0f;
    float m_fRotationRange = 1.0f;
    bool m_bScheduled = false;
};
