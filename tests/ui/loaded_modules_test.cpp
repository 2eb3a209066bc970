// The modules the program loads on demand, the charts', the pictures' and the printer's: each
// loads from beside the program, and one that cannot be loaded says why.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/handout_printer.h"

namespace {

// Checks three on-demand modules through one table-driven pair of tests. A LoadedModule hides the
// differences between the chart, picture and printer factories behind callables that return only
// success or failure, so the same test bodies serve all three. One test loads each module from its
// usual place and expects an empty reason. The other points the factory at a path in a temporary
// directory, where the file is absent or holds plain text, and expects failure with a reason
// naming that path.
struct LoadedModule {
    const char* fileName;
    // Makes the module's widget from the module at a path: whether it could, and why not.
    std::function<bool(const QString& path, QWidget* host, QString& whyNot)> makeFrom;
    std::function<bool(QWidget* host)> makeBesideProgram;
    std::function<QString()> whyNotBesideProgram;
};

LoadedModule charts() {
    return {"kalimbra-graphs.so",
            [](const QString& path, QWidget* host, QString& whyNot) {
                // The unique_ptr is a temporary: whatever the factory made is destroyed as soon as
                // it has been compared with null, so before the caller's host goes.
                return std::unique_ptr<kalimbra::GraphChart>(
                           kalimbra::makeGraphChartFrom(path, host, whyNot)) != nullptr;
            },
            [](QWidget* host) {
                return std::unique_ptr<kalimbra::GraphChart>(kalimbra::makeGraphChart(host)) !=
                       nullptr;
            },
            [] { return kalimbra::whyNoGraphChart(); }};
}

LoadedModule pictures() {
    return {"kalimbra-pictures.so",
            [](const QString& path, QWidget* host, QString& whyNot) {
                return std::unique_ptr<kalimbra::FigureView>(
                           kalimbra::makeFigureViewFrom(path, host, whyNot)) != nullptr;
            },
            [](QWidget* host) {
                return std::unique_ptr<kalimbra::FigureView>(kalimbra::makeFigureView(host)) !=
                       nullptr;
            },
            [] { return kalimbra::whyNoFigureView(); }};
}

LoadedModule printing() {
    return {"kalimbra-print.so",
            [](const QString& path, QWidget*, QString& whyNot) {
                // The host goes unused, as the printer's factory takes no parent; the parameter
                // stays so that the signature matches the other modules.
                return std::unique_ptr<kalimbra::HandoutPrinter>(
                           kalimbra::makeHandoutPrinterFrom(path, whyNot)) != nullptr;
            },
            [](QWidget*) {
                return std::unique_ptr<kalimbra::HandoutPrinter>(kalimbra::makeHandoutPrinter()) !=
                       nullptr;
            },
            [] { return kalimbra::whyNoHandoutPrinter(); }};
}

}  // namespace

// Qt Test keeps column values as meta-types, so addColumn and QFETCH need this declaration. It
// must stand at global scope, after the full struct.
Q_DECLARE_METATYPE(LoadedModule)

class LoadedModulesTest : public QObject {
    Q_OBJECT

  private slots:
    void eachModuleLoadsFromBesideTheProgram_data();
    void eachModuleLoadsFromBesideTheProgram();
    void aModuleThatCannotBeLoadedSaysWhy_data();
    void aModuleThatCannotBeLoadedSaysWhy();

  private:
    // Kept out of the slots, since Qt Test would run a private slot as a test.
    static void addModules();
};

void LoadedModulesTest::addModules() {
    QTest::addColumn<LoadedModule>("module");
    QTest::newRow("charts") << charts();
    QTest::newRow("pictures") << pictures();
    QTest::newRow("printing") << printing();
}

void LoadedModulesTest::eachModuleLoadsFromBesideTheProgram_data() {
    addModules();
}

void LoadedModulesTest::eachModuleLoadsFromBesideTheProgram() {
    QFETCH(LoadedModule, module);
    QWidget host;
    QVERIFY(module.makeBesideProgram(&host));
    // Asked only after the attempt above, so it reports on that load.
    QVERIFY(module.whyNotBesideProgram().isEmpty());
}

void LoadedModulesTest::aModuleThatCannotBeLoadedSaysWhy_data() {
    QTest::addColumn<LoadedModule>("module");
    QTest::addColumn<QByteArray>("content");  // of the module's file; none: no file at all
    for (const LoadedModule& module : {charts(), pictures(), printing()}) {
        QTest::addRow("%s missing", module.fileName) << module << QByteArray{};
        QTest::addRow("%s not a library", module.fileName)
            << module << QByteArray("ceci n'est pas un module\n");
    }
}

void LoadedModulesTest::aModuleThatCannotBeLoadedSaysWhy() {
    QFETCH(LoadedModule, module);
    QFETCH(QByteArray, content);
    QTemporaryDir directory;
    const QString path = directory.filePath(QString::fromUtf8(module.fileName));
    // Empty content writes nothing, so in the "missing" rows the path names no file.
    if (!content.isEmpty()) {
        // The inner scope matters: the file's destructor flushes and closes it before the module
        // is loaded.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QWidget host;
    QString whyNot;
    QVERIFY(!module.makeFrom(path, &host, whyNot));
    // The reason must contain the full path tried; on failure the reason itself is printed.
    QVERIFY2(whyNot.contains(path), qPrintable(whyNot));
}

QTEST_MAIN(LoadedModulesTest)
#include "loaded_modules_test.moc"
