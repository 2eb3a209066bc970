// The PDF goes to a file beside `path` and replaces it only once written whole: a folder that
// cannot take it or a disk that fills up leave what was there before.
#include "ui/printing/pdf_export.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "ui/printing/handout_painting.h"
#include "ui/printing/page_frame.h"

namespace kalimbra {

namespace {

constexpr int PDF_DOTS_PER_INCH = 300;

QString failure(const QString& path, const QString& reason) {
    return QStringLiteral("Le PDF n’a pas pu être enregistré dans «\u202F%1\u202F»\u202F: %2.")
        .arg(path, reason);
}

// Why a file could not be opened at `path`, as far as the folders tell.
QString whyNotOpened(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return QStringLiteral("c’est le nom d’un dossier");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return QStringLiteral("le dossier n’existe pas");
    if (!folder.isDir())
        return QStringLiteral("«\u202F%1\u202F» n’est pas un dossier").arg(folder.filePath());
    return QStringLiteral("le dossier n’accepte pas de nouveau fichier");
}

}  // namespace

bool exportHandoutPdf(const PrintJob& job, const QString& path, QString& whyNot) {
    if (path.isEmpty()) {
        whyNot = failure(path, QStringLiteral("aucun nom de fichier n’a été donné"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        whyNot = failure(path, whyNotOpened(path));
        return false;
    }
    bool painted = false;
    {
        // The writer finishes the file when its painter ends, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(PDF_DOTS_PER_INCH);
        writer.setTitle(QString::fromStdString(job.handout.title));
        writer.setCreator(QString::fromLatin1(PDF_CREATOR));
        setA4Portrait(writer);
        painted = paintHandout(job, writer);
    }
    if (!painted) {
        file.cancelWriting();
        whyNot = failure(path, QStringLiteral("les pages n’ont pas pu être dessinées"));
        return false;
    }
    // The last bytes wait in the file's buffer: commit() would rename the file even when they
    // cannot be written, so they are written first.
    if (!file.flush() || !file.commit()) {
        file.cancelWriting();
        whyNot = failure(path, QStringLiteral("l’écriture du fichier a échoué, le disque est "
                                              "peut-être plein"));
        return false;
    }
    whyNot.clear();
    return true;
}

}  // namespace kalimbra
