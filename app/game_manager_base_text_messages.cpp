// The pool of text messages: messages in use and messages ready for reuse. The pool holds one
// reference to each for the run, and the free list gives out the message freed last.
#include "app/game_manager_base.h"

#include "ui/text_message.h"

#include <memory>

namespace {
// A message hands itself back through the game manager's (virtual) FreeTextMessage.
class TextMessagePoolOwner final : public TextMessageOwner {
public:
    explicit TextMessagePoolOwner(GameManagerBase* manager) : m_pManager(manager) {}
    void FreeTextMessage(TextMessage* message) override { m_pManager->FreeTextMessage(message); }

private:
    GameManagerBase* m_pManager;
};
} // namespace

TextMessage* GameManagerBase::GetTextMessageFromFreeList() {
    if (!m_lstFreeTextMessages.IsEmpty())
        return m_lstFreeTextMessages.Remove(m_lstFreeTextMessages.Tail());
    if (!m_pTextMessageOwner)
        m_pTextMessageOwner = std::make_unique<TextMessagePoolOwner>(this);
    TextMessage* message =
        TextMessage::create(GetFontNameForCurrentLanguage(), m_pTextMessageOwner.get());
    if (message)
        message->retain();
    return message;
}

TextMessage* GameManagerBase::CreateTextMessage(const char* text, const Vec2& position,
                                                float duration, Node* parent, int z) {
    TextMessage* message = GetTextMessageFromFreeList();
    if (!message)
        return nullptr;
    message->Setup(text, position, duration, parent, z);
    m_lstTextMessages.AddBack(message);
    return message;
}

void GameManagerBase::FreeTextMessage(TextMessage* message) {
    if (!message)
        return;
    message->Cleanup();
    // A message freed twice (by its own update and by its user) goes to the free list once.
    auto it = m_lstTextMessages.Find(message);
    if (!it)
        return;
    m_lstTextMessages.Remove(it);
    m_lstFreeTextMessages.AddBack(message);
}

void GameManagerBase::FreeAllTextMessages() {
    while (!m_lstTextMessages.IsEmpty()) {
        TextMessage* message = m_lstTextMessages.Remove(m_lstTextMessages.Tail());
        message->Cleanup();
        m_lstFreeTextMessages.AddBack(message);
    }
}

void GameManagerBase::ReleaseAllTextMessages() {
    for (TextMessage* message : m_lstFreeTextMessages) {
        message->Destroy();
        message->release();
    }
    m_lstFreeTextMessages.Clear();
}
