/*
 * Loads a whole zip archive into an ordered list of names and contents, lets callers look up and
 * change the entries there, and writes the list out as a new archive. Load and Save go through
 * libzip; the part methods touch only m_casti, so a change reaches the disk only with Save. The
 * static XML helpers keep no state and work on the bytes or tree they are given.
 */
#include "export/CAoZipBalik.h"

#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

constexpr int kBalikCastVelka = 47886;

// The text of a libzip error code.
QString balikChybaZip(int kod)
{
    zip_error_t e;
    zip_error_init_with_code(&e, kod);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

} // namespace

bool CAoZipBalik::Load(const QString& cesta, QString& chyba)
{
    // Cleared first, so that a failed load leaves no parts of an earlier package behind.
    m_casti.clear();
    int kod = 0;
    zip_t* archiv = zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY, &kod);
    if (!archiv) {
        chyba = balikChybaZip(kod);
        return false;
    }
    bool ok = true;
    bool velka = false;
    qint64 celkem = 0;
    const zip_int64_t pocet = zip_get_num_entries(archiv, 0);
    for (zip_int64_t i = 0; ok && i < pocet; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        ok = zip_stat_index(archiv, zip_uint64_t(i), 0, &stat) == 0 &&
             (stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_NAME);
        if (!ok)
            break;
        // A part that claims more than the limit is not even begun; one that unpacks to more
        // than it claimed is stopped there, so that the memory never holds more.
        const auto prilisVelka = [&] {
            velka = true;
            chyba = platform::formatPrintf(
                platform::tr(kBalikCastVelka),
                {QString::fromUtf8(stat.name), QString::number(kCastLimit >> 20)});
            return false;
        };
        // The size is compared unsigned before it is cast, so a huge claim cannot turn negative in
        // the sum. With 200 MiB already read, a part of 56 MiB still fits the total of 256 MiB and
        // one of 57 MiB does not.
        if (stat.size > zip_uint64_t(kCastLimit) || celkem + qint64(stat.size) > kCelkemLimit) {
            ok = prilisVelka();
            break;
        }
        zip_file_t* soubor = zip_fopen_index(archiv, zip_uint64_t(i), 0);
        if (!soubor) {
            ok = false;
            break;
        }
        QByteArray obsah(qsizetype(stat.size), Qt::Uninitialized);
        ok = zip_fread(soubor, obsah.data(), stat.size) == zip_int64_t(stat.size);
        char navic = 0;
        if (ok && zip_fread(soubor, &navic, 1) > 0)
            ok = prilisVelka();
        zip_fclose(soubor);
        celkem += qint64(stat.size);
        m_casti.emplace_back(QString::fromUtf8(stat.name), obsah);
    }
    // The reason has to be fetched while the archive still exists, and a text already set for an
    // oversized part is kept.
    if (!ok && !velka)
        chyba = QString::fromUtf8(zip_strerror(archiv));
    zip_discard(archiv);
    if (!ok)
        m_casti.clear();
    return ok;
}

bool CAoZipBalik::Save(const QString& cesta, QString& chyba) const
{
    // The library writes the package by its name (and its own temporary file beside it): in
    // a private folder of the program's own beside its place, for its owner alone, since the
    // filled document holds the employee's data.
    const QFileInfo cil(cesta);
    platform::PrivateFolder slozka(cil.absolutePath());
    if (!slozka.Open()) {
        chyba = slozka.ErrorString();
        return false;
    }
    int kod = 0;
    zip_t* archiv = zip_open(QFile::encodeName(slozka.FilePath(cil.fileName())).constData(),
                             ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!archiv) {
        chyba = balikChybaZip(kod);
        return false;
    }
    bool ok = true;
    for (const auto& [nazev, obsah] : m_casti) {
        // With 0 as its last argument libzip only borrows the bytes and reads them in zip_close,
        // so m_casti must stay untouched until then.
        zip_source_t* zdroj =
            zip_source_buffer(archiv, obsah.constData(), zip_uint64_t(obsah.size()), 0);
        if (!zdroj || zip_file_add(archiv, nazev.toUtf8().constData(), zdroj,
                                   ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // After a successful add the archive owns the source; only a refused one is still to
            // be freed here.
            if (zdroj)
                zip_source_free(zdroj);
            ok = false;
            break;
        }
    }
    // A successful zip_close frees the archive and a failed one leaves it open, so the error text
    // and zip_discard belong to this branch alone.
    if (!ok || zip_close(archiv) != 0) {
        chyba = slozka.FailureText(QString::fromUtf8(zip_strerror(archiv)));
        zip_discard(archiv);
        return false;
    }
    // The complete package replaces the old file in one step: there is never a moment
    // without either of them.
    if (!slozka.Commit(cil.fileName(), cesta)) {
        chyba = slozka.ErrorString();
        return false;
    }
    return true;
}

bool CAoZipBalik::HasPart(const QString& nazev) const
{
    for (const auto& cast : m_casti)
        if (cast.first == nazev)
            return true;
    return false;
}

QByteArray CAoZipBalik::GetPart(const QString& nazev) const
{
    // A missing part and an empty one both come back empty; HasPart tells them apart.
    for (const auto& [n, obsah] : m_casti)
        if (n == nazev)
            return obsah;
    return {};
}

void CAoZipBalik::SetPart(const QString& nazev, const QByteArray& obsah)
{
    // A replaced part keeps its position, so Save adds the parts in the order they were loaded.
    for (auto& cast : m_casti)
        if (cast.first == nazev) {
            cast.second = obsah;
            return;
        }
    m_casti.emplace_back(nazev, obsah);
}

void CAoZipBalik::RemovePart(const QString& nazev)
{
    std::erase_if(m_casti, [&](const auto& cast) { return cast.first == nazev; });
}

bool CAoZipBalik::ReadXml(const QByteArray& obsah, QDomDocument& dokument)
{
    return !obsah.isEmpty() && dokument.setContent(obsah, false);
}

QByteArray CAoZipBalik::WriteXml(const QDomDocument& dokument)
{
    // An indent of -1 adds no line breaks or spaces, which could otherwise become part of the
    // document's text.
    return dokument.toByteArray(-1);
}

QString CAoZipBalik::Prefix(const QDomElement& koren, const QString& ns, const QString& obvykly)
{
    const QDomNamedNodeMap atributy = koren.attributes();
    for (int i = 0; i < atributy.count(); ++i) {
        const QDomAttr a = atributy.item(i).toAttr();
        // Declarations show up as plain attributes because ReadXml does no namespace processing.
        // "xmlns:w" yields "w"; a default "xmlns" has no colon and does not match.
        if (a.name().startsWith(QLatin1String("xmlns:")) && a.value() == ns)
            return a.name().mid(6);
    }
    return obvykly;
}
