// A template file loaded into the configuration model, as "Importar datos de plantilla" loads one.
// The bound model lives for the whole run: each input is loaded over what the last one left.

#include "BoundProgramming.h"

#include "core/templates/Templates.h"

#include <QBuffer>

using namespace quelta;

namespace {

struct BoundTemplates : fuzz::BoundProgramming
{
    Templates templates{model, link, activity, views, lock, prompter};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static BoundTemplates bound;
    QByteArray bytes = fuzz::bytesOf(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    bound.templates.load(file);
    return 0;
}
