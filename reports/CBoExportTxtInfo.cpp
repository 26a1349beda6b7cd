#include "reports/CBoExportTxtInfo.h"

#include "common/NazevSouboru.h"

#include <QDir>
#include <QStringList>

CBoExportTxtInfo::CBoExportTxtInfo(quint16 kodLst, quint8 typLst, int mode,
                                   const QString& ulozenyCil, Dialog dialog)
    : m_kodLst(kodLst), m_typLst(typLst), m_mode(mode), m_dialog(std::move(dialog))
{
    if (mode != 2)
        return;
    m_stav = kPotvrzeno;
    m_cil = kLpt1;
    const QStringList casti = ulozenyCil.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (casti.size() != 3)
        return;
    bool ok[3] = {};
    const int cil = casti[0].toInt(&ok[0]);
    const int tiskarna = casti[1].toInt(&ok[1]);
    const int sirka = casti[2].toInt(&ok[2]);
    // A saved target that is not a printer port is no target for printing.
    if (!ok[0] || !ok[1] || !ok[2] || cil < kLpt1 || cil > kLpt3 || sirka <= 0)
        return;
    m_cil = cil;
    m_tiskarna = tiskarna;
    m_sirka = sirka;
}

void CBoExportTxtInfo::SetPayParts(bool zalohy, bool cast1, bool cast2)
{
    m_zalohy = zalohy;
    m_cast1 = cast1;
    m_cast2 = cast2;
}

QString CBoExportTxtInfo::GetFilePath(const QString& nazev, bool vytvoritAdresar) const
{
    if (IsTiskarna())
        return QStringLiteral("LPT%1").arg(m_cil - kLpt1 + 1);
    if (vytvoritAdresar && !m_adresar.isEmpty())
        QDir().mkpath(m_adresar);
    const QString soubor = CleanExportFileName(nazev);
    return m_adresar.isEmpty() ? soubor : QDir(m_adresar).filePath(soubor);
}

void CBoExportTxtInfo::DoExportDialog()
{
    if (m_stav != kNepotvrzeno)
        return;
    m_stav = m_dialog && m_dialog(*this) ? kPotvrzeno : kZruseno;
}

QString CleanExportFileName(const QString& nazev)
{
    const QString cisty = NazevSouboru::Cisty(nazev);
    return cisty.isEmpty() ? QStringLiteral("_") : cisty;
}
