#pragma once

#include <typeindex>
#include <typeinfo>

// Asks the mini-games manager to activate the game of one exact class.
struct MiniGamesManagerEvent {
    std::type_index GameType = typeid(void);

    template <class T>
    static void ActiveGame() {
        _e.GameType = typeid(T);
        Raise();
    }

private:
    static void Raise();
    static MiniGamesManagerEvent _e;
};

// Asks the selection panel to open.
struct MiniGamesPanelEvent {
    static void Show();
};
