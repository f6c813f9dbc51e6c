#pragma once

#include "engine/scene/node.h"

#include <string>

class Texture2D;

// A parent for sprites that all show one texture, so the renderer draws them as one batch.
// Adding a child that is not a Sprite, or a Sprite of another texture, is refused with a
// logged error; empty sprites are accepted (they draw nothing).
class SpriteBatchNode : public Node {
public:
    static constexpr size_t DEFAULT_CAPACITY = 29;

    // Null (and a logged error) when the image cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              size_t capacity = DEFAULT_CAPACITY);
    ~SpriteBatchNode() override;

    bool initWithTexture(Texture2D* texture, size_t capacity);

    Texture2D* getTexture() const { return m_pTexture; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;

protected:
    SpriteBatchNode() = default;
    bool accepts(Node* child) const;

    Texture2D* m_pTexture = nullptr;
};
