/*
 * Guards the child list by comparing a sprite's texture with the batch's at the moment it is
 * added. The three addChild overloads share accepts and hand on to Node only when it agrees. A
 * refused child leaves the tree unchanged, and the log is the only sign of it.
 */
#include "engine/scene/sprite_batch_node.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        engineLog("batch node: image \"%s\" cannot be loaded", file.c_str());
        return nullptr;
    }
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* node = new SpriteBatchNode();
    if (!node->initWithTexture(texture, capacity)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_pTexture != nullptr)
        m_pTexture->release();
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
    // Checked first, so a batch that createWithTexture hands out has a texture, which accepts
    // relies on when it logs the path.
    if (texture == nullptr || !Node::init())
        return false;
    texture->retain();
    m_pTexture = texture;
    // Room set aside in advance, not a limit on the number of children.
    m_children.reserve(capacity);
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    // A null child fails the cast as well and is refused as a non-sprite.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite == nullptr) {
        engineLog("batch node: only sprites can be children");
        return false;
    }
    if (sprite->getTexture() != nullptr && sprite->getTexture() != m_pTexture) {
        engineLog("batch node: sprite of texture \"%s\" refused by a batch of \"%s\"",
                  sprite->getTexture()->getPath().c_str(), m_pTexture->getPath().c_str());
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child) {
    if (accepts(child))
        Node::addChild(child);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    if (accepts(child))
        Node::addChild(child, localZOrder);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (accepts(child))
        Node::addChild(child, localZOrder, tag);
}
