#pragma once

class GameManagerBase;

// The game manager that the Java side's callbacks reach. It is registered by the manager's own
// pre-initialisation, so a callback arriving before the manager exists finds none and is
// ignored instead of creating one half-way through the Java side's start.
class NativeCallbackTarget {
public:
    static GameManagerBase* Get();
    // Null forgets it (tests that destroy their manager).
    static void Set(GameManagerBase* manager);
};
