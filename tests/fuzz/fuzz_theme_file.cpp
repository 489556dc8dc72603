// A branding file ("theme/<style>.ini", QSettings INI) loaded by both styles: the input is the
// file; the classic style takes version 1, the modern style version 2.
#include "fuzz_support.h"

#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QFile>

namespace {

GeneralSettings* settings = nullptr;

void setUp()
{
    settings = new GeneralSettings();
}

void run(const Fuzz::Input& input)
{
    const QString path = Fuzz::writeFreshFile(input.data, QStringLiteral("-branding.ini"));
    if (path.isEmpty())
        return;
    {
        ClassicTheme classic;
        classic.load(path);
        ModernTheme modern(settings);
        modern.load(path);
    }
    QFile::remove(path);
}

} // namespace

const Fuzz::Target Fuzz::target = {Fuzz::App::Gui, false, setUp, run, 2048};
