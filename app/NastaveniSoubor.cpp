/*
 * Writes a settings key and its subkeys to a UTF-8 text file and reads such a file back. The
 * export walks the keys recursively, giving each a bracketed header followed by lines of name,
 * type letter and value separated by tabs. The import first parses the whole file into lists, and
 * replaces the stored key only when every line was valid and at least one value was found. The
 * escape and unescape helpers must stay exact counterparts, as must the type letters in both
 * directions.
 */
#include "app/NastaveniSoubor.h"

#include "platform/PrivateFile.h"
#include "platform/SettingsStore.h"
#include "reports/CBoExportTxt.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace {

// The import compares the first line with this text exactly, so changing it makes files exported
// earlier unreadable.
const QString kNastaveniHlavicka = QStringLiteral("ZULPAS-NASTAVENI 1");

// Tabs separate the fields and line breaks end the records, so neither may appear raw inside a
// text. The backslash is doubled to keep a literal backslash followed by t apart from an escaped
// tab.
QString nastaveniEscape(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar znak : text) {
        switch (znak.unicode()) {
        case u'\\':
            vysledek += QStringLiteral("\\\\");
            break;
        case u'\t':
            vysledek += QStringLiteral("\\t");
            break;
        case u'\n':
            vysledek += QStringLiteral("\\n");
            break;
        case u'\r':
            vysledek += QStringLiteral("\\r");
            break;
        default:
            vysledek += znak;
        }
    }
    return vysledek;
}

// Returns false for a lone backslash at the end or an unknown escape; vysledek then holds only the
// part decoded so far and must not be used.
bool nastaveniUnescape(const QString& text, QString& vysledek)
{
    vysledek.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\') {
            vysledek += text.at(i);
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text.at(i).unicode()) {
        case u'\\':
            vysledek += u'\\';
            break;
        case u't':
            vysledek += u'\t';
            break;
        case u'n':
            vysledek += u'\n';
            break;
        case u'r':
            vysledek += u'\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Writes one key, then calls itself for its subkeys, so a parent's section precedes those of its
// children. Paths are relative to koren, which lets the file be restored under another key; the
// root itself gets an empty header. A subkey A\B is written as [A\\B], since headers are escaped
// too.
void nastaveniZapsatKlic(const platform::SettingsStore& store, const QString& koren,
                         const QString& relativni, QTextStream& out)
{
    const QString klic = relativni.isEmpty() ? koren : koren + u'\\' + relativni;
    out << u'[' << nastaveniEscape(relativni) << "]\n";
    for (const QString& nazev : store.valueNames(klic)) {
        const std::optional<platform::SettingsValue> hodnota = store.value(klic, nazev);
        if (!hodnota)
            continue;
        out << nastaveniEscape(nazev) << u'\t';
        switch (hodnota->kind) {
        case platform::ValueKind::Text:
            out << "T\t" << nastaveniEscape(hodnota->text);
            break;
        case platform::ValueKind::Dword:
            out << "D\t" << hodnota->dword;
            break;
        case platform::ValueKind::Binary:
            out << "B\t" << QString::fromLatin1(hodnota->binary.toHex());
            break;
        }
        out << '\n';
    }
    for (const QString& podklic : store.subKeys(klic))
        nastaveniZapsatKlic(store, koren,
                            relativni.isEmpty() ? podklic : relativni + u'\\' + podklic, out);
}

// One parsed value waiting to be stored; klic is already the full path, including the target key.
struct NastaveniHodnota
{
    QString klic;
    QString nazev;
    platform::SettingsValue hodnota;
};

void nastaveniChyba(QString* chyba, const QString& text)
{
    if (chyba)
        *chyba = text;
}

} // namespace

bool ExportNastaveni(const platform::SettingsStore& store, const QString& key, const QString& path,
                     QString* chyba)
{
    // The database of an open data set would be replaced under its connection.
    if (const QString sada = CBoExportTxt::OtevrenaSada(path); !sada.isEmpty()) {
        nastaveniChyba(chyba, sada);
        return false;
    }
    platform::PrivateFile soubor(path);
    if (!soubor.Open()) {
        nastaveniChyba(chyba, soubor.errorString());
        return false;
    }
    QTextStream out(&soubor);
    out.setEncoding(QStringConverter::Utf8);
    out << kNastaveniHlavicka << '\n';
    nastaveniZapsatKlic(store, key, QString(), out);
    // The stream buffers its output, so without the flush Commit could finish the file without its
    // last part.
    out.flush();
    if (!soubor.Commit()) {
        nastaveniChyba(chyba, soubor.errorString());
        return false;
    }
    return true;
}

bool ImportNastaveni(platform::SettingsStore& store, const QString& key, const QString& path,
                     QString* chyba)
{
    if (!store.isWritable()) {
        nastaveniChyba(chyba, QStringLiteral("Nastavení nelze zapisovat."));
        return false;
    }
    QFile soubor(path);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text)) {
        nastaveniChyba(chyba, soubor.errorString());
        return false;
    }
    QTextStream in(&soubor);
    in.setEncoding(QStringConverter::Utf8);
    if (in.readLine() != kNastaveniHlavicka) {
        nastaveniChyba(chyba, QStringLiteral("Soubor neobsahuje nastavení programu."));
        return false;
    }
    // Every line is read and checked before anything stored is replaced.
    QStringList klice;
    std::vector<NastaveniHodnota> hodnoty;
    QString klic;
    // Tells whether a header has been seen yet; a value line before the first header is faulty.
    bool maKlic = false;
    for (int cislo = 2; !in.atEnd(); ++cislo) {
        const QString radek = in.readLine();
        if (radek.isEmpty())
            continue;
        const auto chybnyRadek = [&] {
            nastaveniChyba(chyba, QStringLiteral("Chybný řádek %1 souboru.").arg(cislo));
            return false;
        };
        if (radek.startsWith(u'[') && radek.endsWith(u']')) {
            QString relativni;
            // A path with a part equal to .. is refused, while a name such as a..b passes.
            if (!nastaveniUnescape(radek.mid(1, radek.size() - 2), relativni) ||
                relativni.split(u'\\').contains(QStringLiteral("..")))
                return chybnyRadek();
            klic = relativni.isEmpty() ? key : key + u'\\' + relativni;
            klice.append(klic);
            maKlic = true;
            continue;
        }
        const QStringList casti = radek.split(u'\t');
        NastaveniHodnota h;
        // Tabs inside texts are escaped, so a valid line splits into exactly three parts. An empty
        // text still gives three, the last one empty.
        if (!maKlic || casti.size() != 3 || !nastaveniUnescape(casti.at(0), h.nazev) ||
            h.nazev.isEmpty())
            return chybnyRadek();
        h.klic = klic;
        if (casti.at(1) == QStringLiteral("T")) {
            h.hodnota.kind = platform::ValueKind::Text;
            if (!nastaveniUnescape(casti.at(2), h.hodnota.text))
                return chybnyRadek();
        } else if (casti.at(1) == QStringLiteral("D")) {
            bool ok = false;
            h.hodnota.kind = platform::ValueKind::Dword;
            // Accepts decimal numbers from 0 to 4294967295; a sign of minus, other characters or a
            // larger number clear ok.
            h.hodnota.dword = casti.at(2).toUInt(&ok);
            if (!ok)
                return chybnyRadek();
        } else if (casti.at(1) == QStringLiteral("B")) {
            const QByteArray hex = casti.at(2).toLatin1();
            const QByteArray bajty = QByteArray::fromHex(hex);
            // fromHex skips characters that are not hex digits instead of failing, so the bytes
            // are converted back and compared. 4x1 decodes to the byte 41 and an odd abc to 0abc;
            // neither matches its source. Upper-case digits are accepted.
            if (bajty.toHex() != hex.toLower())
                return chybnyRadek();
            h.hodnota.kind = platform::ValueKind::Binary;
            h.hodnota.binary = bajty;
        } else {
            return chybnyRadek();
        }
        hodnoty.push_back(h);
    }
    // Headers alone do not count as content, so a file with no values cannot wipe the settings.
    if (hodnoty.empty()) {
        nastaveniChyba(chyba, QStringLiteral("Soubor neobsahuje žádné hodnoty, nic nebylo "
                                             "importováno."));
        return false;
    }
    // Removing the key first also drops values that the file does not contain. The sections are
    // then created separately, so that keys without any value come back as well.
    store.removeKey(key);
    for (const QString& k : klice)
        store.createKey(k);
    for (const NastaveniHodnota& h : hodnoty)
        store.setValue(h.klic, h.nazev, h.hodnota);
    store.flush();
    return true;
}
