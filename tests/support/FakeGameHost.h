#pragma once

#include "GameHost.h"

// The launcher's options as a game window asks for them, installed while it lives.
class FakeGameHost final : public vandrel::GameHost {
public:
    explicit FakeGameHost(int skill, bool fullScreen = false) : skill_(skill), fullScreen_(fullScreen)
    {
        GameHost::install(this);
    }
    ~FakeGameHost() { GameHost::uninstall(this); }
    int skill() const override { return skill_; }
    bool fullScreenChecked() const override { return fullScreen_; }
    bool penguinChecked() const override { return false; }
    QWidget* hostWindow() override { return nullptr; }

private:
    int skill_;
    bool fullScreen_;
};
