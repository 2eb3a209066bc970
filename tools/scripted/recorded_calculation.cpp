// Runs the calculation through journaling dialogs over scripted ones, as a button would.
#include "scripted/recorded_calculation.h"

#include "core/programmer_fault.h"
#include "journal/journaling_dialogs.h"
#include "scripted/scripted_dialogs.h"
#include "shell/action_catalog.h"
#include "shell/window_list.h"

namespace kalimbra {

namespace {

// The caption of the button that runs the action, as the journal records it.
std::string captionOf(CalculatorAction action) {
    // Windows are searched in the order of allWindows(), and the first button that runs this
    // action gives the caption, even if a later window labels its own button differently.
    for (const WindowTable* table : allWindows())
        for (const Control& control : table->controls)
            if (control.click.kind == Click::Kind::Run && control.click.action.run == action)
                return control.caption;
    // An action that no button runs is recorded with an empty caption; it is not a fault.
    return {};
}

}  // namespace

CalculationRecord recordedCalculation(std::string_view action, std::vector<std::string> answers,
                                      const NumberFormat& format, std::string when) {
    const NamedAction* named = findAction(action);
    if (!named) programmerFault("no calculation is called " + std::string{action});
    // Declared before the journaling dialogs that wrap it, so it is destroyed after them; it is
    // read again once the run is over.
    ScriptedDialogs scripted{std::move(answers), format};
    JournalingDialogs journaling{scripted,
                                 {.when = std::move(when),
                                  .id = {},
                                  .window = {},
                                  .calculation = captionOf(named->run),
                                  .action = std::string{action},
                                  .steps = {},
                                  .outcome = {}}};
    named->run(journaling);
    CalculationRecord record = journaling.record();
    // The scripted dialogs keep the last outcome stated, so this is read only after the run, and
    // it replaces whatever the record held in that field.
    record.outcome = scripted.outcome();
    return record;
}

}  // namespace kalimbra
