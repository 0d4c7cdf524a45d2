// The lines of a whole-device read ("+CCCC:value", CR-ended) stored into the bound model as the read
// engine stores them: the code becomes an entry number, the value a field or a grid row. The first
// byte chooses the panel page on view, which changes what some codes mean. The bound model lives
// for the whole run (clearing its grids for every input would cost most of the time): each input is
// stored over what the last one left.

#include "BoundModel.h"
#include "BoundProgramming.h"

#include "core/link/EntryNumber.h"

using namespace quelta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static test::BoundModel bound;
    bound.model.setVisiblePanelPage(fuzz::panelPage(data[0]));
    const QStringList lines = fuzz::textOf(data + 1, size - 1).split(QLatin1Char('\r'));
    for (const QString &text : lines) {
        // The dispatcher hands the line over with its CR.
        const QString line = text + QLatin1Char('\r');
        if (!line.startsWith(QLatin1Char('+')) || line.size() <= 5 || line.at(5) != QLatin1Char(':'))
            continue;
        bound.model.storeReceived(line.mid(1, 4), replyValue(line));
    }
    return 0;
}
