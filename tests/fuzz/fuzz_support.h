#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>


// What every fuzz target shares: libFuzzer's entry points, a quiet Qt application and a scratch
// folder. A target defines only Fuzz::target: what it needs and what it does with one input.
namespace Fuzz {

// Core: QCoreApplication; Gui: QGuiApplication on the offscreen platform. Either way every message
// is dropped, so neither the logger nor stderr slows the runs, and the application's own folders
// (ProgramData, registry, configuration, data) are in the scratch folder.
enum class App { Core, Gui };

// One input as libFuzzer hands it over.
struct Input
{
    QByteArray data;

    // For targets with several variants: the first byte picks one, the rest is what it reads.
    quint8 variant() const { return quint8(data.at(0)); }
    QByteArray body() const { return data.mid(1); }
};

struct Target
{
    App app;
    // The first byte picks a variant, so an empty input is not run.
    bool hasVariants;
    // Runs once the application exists; may be null.
    void (*setUp)();
    void (*run)(const Input& input);
    // The longest log message one input may cause; 0 leaves them unchecked. Outside input reaches
    // the log only as a bounded excerpt, so a longer message is a finding.
    int maxMessageChars = 0;
};

// Each target's own definition.
extern const Target target;

// A folder of this process, removed at exit.
QString scratchFolder();

// A fresh file name inside the scratch folder for each call: QSettings caches files by name, and
// a cached file would hide what the new input holds.
QString freshFileName(const QString& suffix);

// The bytes in a fresh file of the scratch folder; empty when it could not be written.
QString writeFreshFile(const QByteArray& bytes, const QString& suffix);

} // namespace Fuzz
