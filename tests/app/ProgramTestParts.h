#pragma once

// What every test of the main window starts from: a settings store of its own past the first run,
// a complete game folder, the test interaction, and room for the window; made in init(), dropped
// in cleanup() in the reverse order.

#include "AppFixture.h"
#include "app/OutForm.h"
#include "tests/ui/TestInteraction.h"

#include <memory>

namespace edgewise::test {

class ProgramTestParts {
protected:
    // False when a temporary folder cannot be made.
    bool makeProgramParts() {
        settings_ = std::make_unique<SettingsLocation>();
        if (!settings_->isValid()) {
            return false;
        }
        settings_->store({{"Main/Version", "1.0"}});
        game_ = std::make_unique<GameFolder>();
        interaction_ = std::make_unique<TestInteraction>();
        return game_->isValid();
    }
    void dropProgramParts() {
        form_.reset();
        interaction_.reset();
        game_.reset();
        settings_.reset();
    }

    std::unique_ptr<SettingsLocation> settings_;
    std::unique_ptr<GameFolder> game_;
    std::unique_ptr<TestInteraction> interaction_;
    std::unique_ptr<TOutForm> form_;
};

} // namespace edgewise::test
