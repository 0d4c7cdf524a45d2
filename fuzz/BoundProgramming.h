#pragma once

#include "FuzzSupport.h"

#include "core/base/DiagnosticTrace.h"
#include "core/base/StatusBar.h"
#include "core/base/TransferActivity.h"
#include "core/base/ViewState.h"
#include "core/link/CommandChannel.h"
#include "core/link/LinkState.h"
#include "core/link/ProgrammingLock.h"
#include "core/model/ConfigurationModel.h"
#include "core/model/ParameterDictionary.h"

#include <optional>

namespace quelta::fuzz {

// No panel page, or one of the panel pages (from the Aguilera page to the last), by an input byte.
inline std::optional<ProgPage> panelPage(uint8_t choice)
{
    constexpr int kFirstPanel = static_cast<int>(ProgPage::CentralAguilera);
    const int pick = choice % (kProgPageCount - kFirstPanel + 1);
    return pick == 0 ? std::nullopt : std::optional<ProgPage>(static_cast<ProgPage>(kFirstPanel + pick - 1));
}

// What programming works on, without a device: the link, the programming lock, the model bound
// and cleared, in the programming view; dialogs answered at once.
struct BoundProgramming
{
    LinkState link;
    DiagnosticTrace trace;
    StatusBar statusBar;
    TransferActivity activity;
    ViewState views;
    SilentPrompter prompter;
    CommandChannel channel{link, trace};
    ProgrammingLock lock{link, channel, statusBar, prompter};
    ParameterDictionary dictionary;
    ConfigurationModel model{link, activity};

    BoundProgramming()
    {
        dictionary.Llegir_parametres();
        model.InicialitzaPunters(dictionary);
        model.Esborra_param();
        views.setPanelmostrat(View::Programacio);
    }
};

} // namespace quelta::fuzz
