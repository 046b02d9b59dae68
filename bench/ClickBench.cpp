// One complete "Processing..." click in the real main window: the pipeline with the window's own
// progress, event pump and stop check, the gauge and the repaint of the result. Offscreen, with a
// temporary game folder and settings store, and the test interaction answering every dialog.
#include "app/OutForm.h"
#include "bench/BenchPictures.h"
#include "game/GameFolder.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"
#include "tests/ui/TestInteraction.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace edgewise::bench {

namespace {

// The files the main window checks for at start-up; their content is never read.
void StageGameFolder(const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("images"));
    for (const std::string& name : RequiredGameFiles()) {
        QFile file(folder + QLatin1Char('/') + QString::fromStdString(name));
        if (!file.open(QIODevice::WriteOnly)) {
            throw std::runtime_error("cannot stage the game folder");
        }
    }
}

// The benchmark picture as a Windows bitmap file, for the window's own Load.
QString WritePictureFile(const QString& folder) {
    const QImage image = ToQImage(PhotoLikePicture());
    const QString path = folder + QStringLiteral("/photo.bmp");
    if (!image.save(path, "BMP")) {
        throw std::runtime_error("cannot write the benchmark picture");
    }
    return path;
}

void ProcessingClick(benchmark::State& state) {
    QTemporaryDir game;
    QTemporaryDir config;
    // The settings store lives under the configuration folder: keep it away from the user's.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    StageGameFolder(game.path());

    // A fresh store is a first run; reading it once makes it a later start, without the agreement.
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    OutlineSettings stored;
    LoadSettings(defaults, stored);

    TestInteraction interaction;
    interaction.openFileAnswers.push_back(WritePictureFile(game.path()));
    {
        auto form = std::make_unique<TOutForm>(game.path(), interaction);
        form->show();
        form->Load1Click();
        if (!form->state().SourceLoaded || !interaction.messages.isEmpty()) {
            state.SkipWithError("the window did not load the picture");
        } else {
            for (auto _ : state) {
                form->Button1Click();
            }
            if (!form->state().ResultReady || !interaction.messages.isEmpty()) {
                const QString why = interaction.messages.join(QStringLiteral("; "));
                state.SkipWithError(("the click did not give a result: " + why.toStdString()).c_str());
            }
        }
    }
    if (previousConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }
}
BENCHMARK(ProcessingClick)->Name("click/ours")->UseRealTime()->Unit(benchmark::kMicrosecond);

// The peer, next to it in the same run: the pipeline alone with a pump that does nothing.
void ProcessImage_NoOpPumpRealTime(benchmark::State& state) {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    const Image32 source = PhotoLikePicture();
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    const PipelineHooks hooks{[](int) {}, [] {}, [] { return false; }};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessImage({source, result, thumb, ready}, settings, hooks));
    }
}
BENCHMARK(ProcessImage_NoOpPumpRealTime)
    ->Name("click/process_image")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace edgewise::bench
