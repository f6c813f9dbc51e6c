/*
 * Combines finite-time actions into larger ones by turning the group's own progress into progress
 * for its children. The init methods retain the children and work out the group's duration,
 * startWithTarget resets the run, and stop ends children that still have a target before the group
 * itself. Sequence, Spawn and Repeat drive their children from update, while RepeatForever does so
 * from step, in seconds. A child's update can stop the whole group, so targets are tested again
 * between calls.
 */
#include "engine/action/composite_actions.h"

#include <algorithm>
#include <cmath>

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// Start times are a running sum: durations of 1 and 2 give starts 0 and 1 and a total of 3.
// Returns false when no non-null entry was found.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float start = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        // One retain per entry, matched by one release per entry in the destructor, so an action
        // listed twice stays balanced.
        action->retain();
        m_actions.push_back(action);
        m_starts.push_back(start);
        start += action->getDuration();
    }
    initWithDuration(start);
    return !m_actions.empty();
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

// Starts no child yet; update does that when a child's turn comes, so it sees the target as the
// previous child left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_uCurrent = 0;
    m_bCurrentStarted = false;
}

void Sequence::stop() {
    // Only the child at the current index can be mid-run, since update stops the earlier ones as
    // it passes them.
    if (m_bCurrentStarted && m_uCurrent < m_actions.size() && m_actions[m_uCurrent]->getTarget())
        m_actions[m_uCurrent]->stop();
    m_bCurrentStarted = false;
    ActionInterval::stop();
}

// With durations 1 and 2, t = 0.5 gives now = 1.5: the first child is finished and stopped, then
// the second starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const float now = t * m_fDuration;
    while (m_uCurrent < m_actions.size()) {
        if (!m_pTarget)
            return; // an action of ours removed the node and stopped us
        FiniteTimeAction* action = m_actions[m_uCurrent];
        const float start = m_starts[m_uCurrent];
        const float length = action->getDuration();
        if (!m_bCurrentStarted) {
            // At t = 1 the remaining children run even if rounding leaves now just below a start
            // time.
            if (now < start && t < 1.0f)
                return;
            action->startWithTarget(m_pTarget);
            m_bCurrentStarted = true;
        }
        // A zero-length child comes here right after its start and so gets a single update(1).
        if (t >= 1.0f || now >= start + length) {
            // Crossed the end of this one: finish it before the next begins.
            action->update(1.0f);
            if (action->getTarget())
                action->stop();
            ++m_uCurrent;
            m_bCurrentStarted = false;
            continue;
        }
        action->update(length > 0.0f ? (now - start) / length : 1.0f);
        return;
    }
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        m_actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    initWithDuration(longest);
    return !m_actions.empty();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : m_actions)
        action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : m_actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (FiniteTimeAction* action : m_actions)
        if (action->getTarget())
            action->stop();
    ActionInterval::stop();
}

// With lengths 1 and 4, t = 0.5 gives now = 2: the first child gets 1 and the second 0.5. A child
// past its end keeps getting 1 until the group ends.
void Spawn::update(float t) {
    const float now = t * m_fDuration;
    for (FiniteTimeAction* action : m_actions) {
        const float length = action->getDuration();
        // A zero length goes straight to 1, which also avoids dividing by zero.
        float local = (t >= 1.0f || length <= 0.0f) ? 1.0f : std::min(1.0f, now / length);
        if (action->getTarget())
            action->update(local);
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleased<Repeat>(action, times);
}

// A count of zero is accepted: the duration is then 0 and the inner action is never started.
bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action)
        return false;
    action->retain();
    m_pInner = action;
    m_uTimes = times;
    initWithDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

Repeat::~Repeat() {
    if (m_pInner)
        m_pInner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_uDone = 0;
    if (m_uTimes > 0)
        m_pInner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

// With 3 times, t = 0.5 gives rounds = 1.5: one round is closed, the inner action is restarted and
// then gets 0.5.
void Repeat::update(float t) {
    const float rounds = t * static_cast<float>(m_uTimes);
    // At the end the count is taken directly, so rounding in the product cannot lose the last
    // round.
    unsigned int finished = t >= 1.0f ? m_uTimes : static_cast<unsigned int>(std::floor(rounds));
    // One long frame can close several rounds; each is finished and restarted in turn, so relative
    // moves add up.
    while (m_uDone < finished && m_pTarget) {
        m_pInner->update(1.0f);
        if (m_pInner->getTarget())
            m_pInner->stop();
        ++m_uDone;
        if (m_uDone < m_uTimes && m_pTarget)
            m_pInner->startWithTarget(m_pTarget);
    }
    if (m_uDone < m_uTimes && m_pTarget && m_pInner->getTarget())
        m_pInner->update(rounds - static_cast<float>(m_uDone));
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action)
        return false;
    action->retain();
    m_pInner = action;
    // This is the length of one round; it does not end the action, because isDone is always false.
    initWithDuration(action->getDuration());
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_pInner)
        m_pInner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_pInner->getTarget())
        m_pInner->stop();
    ActionInterval::stop();
}

// With an inner duration of 1 and 1.25 elapsed, the inner action restarts and 0.25 is stepped into
// the new round.
void RepeatForever::step(float dt) {
    m_pInner->step(dt);
    if (!m_pTarget || !m_pInner->isDone())
        return;
    // Must be read before the restart, which begins a new round.
    float overflow = m_pInner->getElapsed() - m_pInner->getDuration();
    m_pInner->startWithTarget(m_pTarget);
    // A zero-length inner action restarts once per frame instead of spinning forever.
    if (m_pInner->getDuration() > 0.0f && overflow > 0.0f)
        m_pInner->step(overflow);
}

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void DelayTime::update(float) {}
