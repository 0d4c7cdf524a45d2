// The write engine's reply path: a write of changed rows and controls runs tick by tick, and each
// input line is what the dispatcher has handed over when the tick comes ("+CCCC:echo", a status
// frame, a refusal, or nothing). The first byte chooses the panel page on view and the rows that
// are changed, the last rows of the grids among them; the second whether a list replaces the
// device's. Every run starts from a cleared model, so that each input writes the same changes.

#include "BoundProgramming.h"

#include "core/link/LinkSupervisor.h"
#include "core/transfer/WriteEngine.h"

#include <optional>

using namespace quelta;

namespace {

struct BoundEngine : fuzz::BoundProgramming
{
    LinkSupervisor supervisor{link, channel, statusBar, activity, views, prompter, [] { return QString(); }};
    WriteEngine engine{{link, channel, statusBar, activity, views, supervisor, model, lock, trace}};

    // As in a remote session, where every message reaches the engine and emptying a list does not
    // wait between its blocks.
    BoundEngine() { link.connex_remota = QStringLiteral("MQTT"); }
};

// The first row, one in the middle and the last of every grid the choice picks, and one control.
void change(ConfigurationModel &model, uint8_t choice, bool replacesList)
{
    int index = 0;
    for (const auto &grid : model.grids()) {
        if ((choice >> (index++ % 8) & 1) == 0)
            continue;
        for (const int row : {1, grid->rows() / 2 + 1, grid->rows()})
            grid->setText(row, grid->columns() - 1, QStringLiteral("Ω;\r%1").arg(row));
        grid->setReplacesList(replacesList);
    }
    SingleField &company = *model.field(u"EProgEmpresa");
    company.value = QStringLiteral("Empresa");
    company.state = FieldState::Modified;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static BoundEngine bound;
    bound.engine.linkLost();
    bound.model.Esborra_param();
    bound.model.setVisiblePanelPage(fuzz::panelPage(data[0]));
    change(bound.model, data[0], data[1] & 1);
    bound.link.circuit = bound.link.circuittrobat = true;
    bound.engine.BBGravarClick();
    const QStringList lines = fuzz::textOf(data + 2, size - 2).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!bound.engine.running())
            break;
        bound.link.StrCom = line;
        bound.engine.TimerGravarTimer();
    }
    return 0;
}
