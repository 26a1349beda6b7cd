#include "forms/NastaveniSoubor.h"

#include "db/CDaoProgress.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"

#include <QDir>
#include <QFileInfo>

namespace NastaveniSoubor {

QString Zaznam(int id, const QStringList& pole)
{
    QString radek = QStringLiteral("@%1||").arg(id);
    for (const QString& p : pole)
        radek += p + u'|';
    return radek;
}

QString NazevZaznamu(const QString& radek)
{
    return radek.section(u'|', 2, 2).trimmed();
}

bool Zapsat(const QString& cesta, const QStringList& zaznamy, CDaoProgress* prubeh,
            const Popisek& popisek)
{
    // The database of an open data set would be replaced under its connection.
    if (!CBoExportTxt::OtevrenaSada(cesta).isEmpty())
        return false;
    platform::PrivateFile soubor(cesta);
    if (!soubor.Open())
        return false;
    if (prubeh)
        prubeh->SetRange(0, int(zaznamy.size()));
    QString text;
    for (const QString& z : zaznamy) {
        if (prubeh)
            prubeh->SetMessage(popisek(z));
        text += z + QStringLiteral("\r\n");
        if (prubeh)
            prubeh->StepIt();
    }
    soubor.write(platform::encode(text, platform::CodePage::Windows1250));
    return soubor.Commit();
}

QString CestaLogu(const QString& cesta)
{
    const QFileInfo info(cesta);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".log"));
}

bool Cteni::Otevrit(const QString& cesta)
{
    m_vstup.setFileName(cesta);
    if (!m_vstup.open(QIODevice::ReadOnly))
        return false;
    m_log.emplace(CestaLogu(cesta));
    // A file chosen with the extension ".log" is its own log's name: the log would replace it.
    return !platform::IsSameFile(cesta, m_log->GetPath()) && m_log->Open();
}

int Cteni::Cist(const CtiRadek& ctiRadek, CDaoProgress* prubeh, const Popisek& popisek)
{
    const QList<QByteArray> radky = m_vstup.readAll().split('\n');
    if (prubeh)
        prubeh->SetRange(0, int(radky.size()));
    for (QByteArray bajty : radky) {
        if (bajty.endsWith('\r'))
            bajty.chop(1);
        const QString radek = platform::decode(bajty, platform::CodePage::Windows1250);
        // Windows-1250 has no byte for U+FFFD: the decoder put it for an unassigned byte.
        const bool uplny = !radek.contains(QChar(QChar::ReplacementCharacter));
        int rozdil = 0;
        // A byte that Windows-1250 leaves unassigned refuses its line: its text could be
        // stored only changed.
        const int kod = uplny ? ctiRadek(radek, rozdil) : kChybaZnakKodoveStranky;
        if (prubeh && !radek.isEmpty()) {
            prubeh->SetMessage(
                kod == kChybaPocet
                    ? QString()
                    : platform::tr(kTextImportujeSe).replace(QStringLiteral("%s"), popisek(radek)));
        }
        if (prubeh)
            prubeh->StepIt();
        if (kod == 0)
            continue;
        QString zprava = platform::tr(kod);
        if (kod == kChybaPocet)
            zprava.replace(QStringLiteral("%s"), QString::number(rozdil));
        QString zapis = QStringLiteral(">>>Error:   \t") + zprava + QStringLiteral("\r\n");
        if (!radek.isEmpty())
            zapis += QStringLiteral(">>>Error:   \t") + radek + QStringLiteral("\r\n");
        m_log->write(platform::encode(zapis, platform::CodePage::Windows1250));
        return kChybaImport;
    }
    return 0;
}

} // namespace NastaveniSoubor
