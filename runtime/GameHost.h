#pragma once

class QWidget;

namespace vandrel {

// What a game window asks of the program that started it: the options as the
// launcher's menu shows them, and the window to close last when the program
// ends. The launcher installs itself; without one (a game on its own, a test)
// games see Medium, windowed, with the penguin.
class GameHost {
public:
    virtual int skill() const = 0;
    virtual bool fullScreenChecked() const = 0;
    virtual bool penguinChecked() const = 0;
    virtual QWidget* hostWindow() = 0;

    static GameHost* current();
    // Installs host; uninstall only removes it while it is still the current one.
    static void install(GameHost* host);
    static void uninstall(const GameHost* host);

protected:
    ~GameHost() = default;
};

// Ends the program from a game: closes every window but the host's (their
// close handlers call back here and return at once), drops FrameTimer, closes
// the host window and leaves the event loop.
void EndProgram();

} // namespace vandrel
