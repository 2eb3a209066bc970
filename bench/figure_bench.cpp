// The picture of each kind of calculation: making its shapes from the outcome, and painting them
// into an image of the size the journal window gives them on a 1024×768 screen, at 1× and 2×.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "picture/picture.h"
#include "scripted/recorded_calculation.h"
#include "ui/figure_view.h"

namespace kalimbra {
namespace {

// Each case gives an action and the answers typed into it, and its name becomes part of the
// benchmark names. Both benchmark functions run the calculation through outcomeOf before their
// timed loop, so the loop times only the making or the painting of the picture.
struct PictureCase {
    const char* name;
    const char* action;
    std::vector<std::string> answers;
};

const PictureCase CASES[] = {
    {"product", "multiplyComplex", {"1", "2", "3", "1"}},
    {"modulus", "modulusAndArgument", {"-1", "-1"}},
    {"speed", "computeSpeed", {"400000", "ISS"}},
    {"energies", "computeEnergies", {"420000", "400000", "ISS"}},
    {"element", "lookUpElement", {"Fe"}},
    {"combustion", "balanceHydrocarbonCombustion", {"8", "18"}},
};

Outcome outcomeOf(const PictureCase& picture) {
    // The outcome is dereferenced unchecked, so the answers of a case must carry its calculation
    // through to an outcome.
    return *recordedCalculation(picture.action, picture.answers, FRENCH_FORMAT).outcome;
}

void makingThePicture(benchmark::State& state, const PictureCase& picture) {
    const Outcome outcome = outcomeOf(picture);
    for (auto _ : state) benchmark::DoNotOptimize(figureOf(outcome, FRENCH_FORMAT));
    // Made once more after the loop, so that counting the shapes adds nothing to the measured
    // time.
    state.counters["shapes"] = static_cast<double>(figureOf(outcome, FRENCH_FORMAT)->shapes.size());
}

void paintingThePicture(benchmark::State& state, const PictureCase& picture, double ratio) {
    const Figure figure = *figureOf(outcomeOf(picture), FRENCH_FORMAT);
    QWidget host;
    // Declared after host, so the view is destroyed while its host still exists.
    const std::unique_ptr<FigureView> view{makeFigureView(&host)};
    if (!view) {
        state.SkipWithError("the picture module could not be loaded");
        return;
    }
    view->widget()->resize(520, 340);
    view->draw(figure);
    QImage image(QSize(520, 340) * ratio, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the image has 1040×680 pixels; this maps the 520×340 widget onto all of them
    // instead of the top left quarter.
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        view->widget()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace
}  // namespace kalimbra

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform on construction; it replaces any
    // value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const kalimbra::PictureCase& picture : kalimbra::CASES) {
        benchmark::RegisterBenchmark((std::string("making/") + picture.name).c_str(),
                                     kalimbra::makingThePicture, picture)
            ->Unit(benchmark::kMicrosecond);
        // Gives names such as painting/speed/2x.
        for (const double ratio : {1.0, 2.0})
            benchmark::RegisterBenchmark(
                (std::string("painting/") + picture.name + "/" + (ratio == 1.0 ? "1x" : "2x"))
                    .c_str(),
                kalimbra::paintingThePicture, picture, ratio)
                ->Unit(benchmark::kMillisecond);
    }
    // QApplication has already removed its own options from argv; the benchmark options must be
    // read before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
