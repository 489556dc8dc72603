// A branding file ("theme/<style>.ini", QSettings INI) loaded by both styles: the input is the
// file; the classic style takes version 1, the modern style version 2.
#include "fuzz_support.h"

#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QFile>

namespace {
GeneralSettings* settings = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialize(Fuzz::App::Gui);
    settings = new GeneralSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    const QString path = Fuzz::freshFileName(QStringLiteral("-branding.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return 0;
    file.close();
    {
        ClassicTheme classic;
        classic.load(path);
        ModernTheme modern(settings);
        modern.load(path);
    }
    QFile::remove(path);
    return 0;
}
