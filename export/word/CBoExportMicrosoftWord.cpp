#include "export/word/CBoExportMicrosoftWord.h"

#include "common/TextUtils.h"
#include "db/SqliteSpojeni.h"
#include "export/word/CAoAutomatMsWord.h"
#include "export/word/CAoDocx.h"
#include "export/word/CBoZdrojWord.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMsWordChyba = 7775;
constexpr int kMsWordTitulTiskarna = 7776;
constexpr int kMsWordTitulSoubor = 7777;
constexpr int kMsWordUspechTiskarna = 7778;
constexpr int kMsWordUspechSoubor = 7779;
constexpr int kMsWordNelzeUlozit = 7765;
constexpr int kMsWordDatabazeChyba = 7766;
constexpr int kMsWordBezRadku = 7769;
constexpr int kMsWordTiskarna = 7787;

using MsWordRadek = QMap<QString, QString>;

// The merge goes through the rows in the order of their sort key `orderby`: surname, first
// name, titles, employee and relation number, each ended by a line feed. The parts are compared
// one by one in Czech alphabetical order, so that a longer surname never sorts by the first
// name that follows a shorter one; rows of equal keys keep the order they were written in.
void msWordSeradit(std::vector<MsWordRadek>& radky)
{
    QCollator cesky{QLocale(QLocale::Czech)};
    const QString klic = QStringLiteral("orderby");
    std::stable_sort(radky.begin(), radky.end(), [&](const MsWordRadek& a, const MsWordRadek& b) {
        const QStringList castiA = a.value(klic).split(u'\n');
        const QStringList castiB = b.value(klic).split(u'\n');
        for (qsizetype i = 0; i < qMin(castiA.size(), castiB.size()); ++i) {
            if (const int r = cesky.compare(castiA.at(i), castiB.at(i)); r != 0)
                return r < 0;
        }
        return castiA.size() < castiB.size();
    });
}

// The rows of PRAC_DATA in the merge's order, each by lower-case column name; false with the
// reason when the database cannot be read.
bool msWordRadky(const QString& cesta, std::vector<MsWordRadek>& radky, QString& chyba)
{
    const QString spojeni = QStringLiteral("MergeDB-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
        db.setDatabaseName(cesta);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        ok = QFileInfo::exists(cesta) && OpenSqliteDefensive(db) &&
             q.exec(QStringLiteral("SELECT * FROM PRAC_DATA ORDER BY rowid"));
        if (ok) {
            while (q.next()) {
                MsWordRadek radek;
                const QSqlRecord zaznam = q.record();
                for (int i = 0; i < zaznam.count(); ++i)
                    radek.insert(zaznam.fieldName(i).toLower(), q.value(i).toString());
                radky.push_back(radek);
            }
            msWordSeradit(radky);
        } else {
            chyba = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(spojeni);
    return ok;
}

} // namespace

CBoExportMicrosoftWord::CBoExportMicrosoftWord(const CAoSestParam& param, CDBSestavy& data,
                                               CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
    const QString nazev = NazevSestavy();
    m_chyba = platform::formatPrintf(platform::tr(kMsWordChyba), {nazev});
    m_strTemplate = GetSubString(m_param.lst_param, 0, u'\n');
    const QString slozka = GetSubString(m_param.lst_param, 1, u'\n');
    const QFileInfo sablona(m_strTemplate);
    const QString kod = QString::number(m_info.KodLst());
    const QString pripona = sablona.suffix().isEmpty() ? QString() : u'.' + sablona.suffix();
    const QString soubor = CleanExportName(
        sablona.completeBaseName() + QStringLiteral("-Export-") + kod, m_param.vytvor_txt, pripona);
    m_strDatabase = CBoZdrojWord::GetCestaDatabaze(m_param.lst_param, m_info.KodLst());
    const bool tiskarna = ZvolitVystup(soubor, slozka);
    m_titul = platform::formatPrintf(
        platform::tr(tiskarna ? kMsWordTitulTiskarna : kMsWordTitulSoubor), {nazev});
    m_uspech = platform::formatPrintf(
        platform::tr(tiskarna ? kMsWordUspechTiskarna : kMsWordUspechSoubor), {nazev});
}

int CBoExportMicrosoftWord::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    // A word-processor document sent raw to a printer port would print as garbage.
    if (IsTiskarna()) {
        m_chyba += u'\n' + platform::tr(kMsWordTiskarna);
        return 0;
    }
    SetFilePath(QString(), false, 0);
    CAoDocx dokument;
    QString chyba;
    if (!CAoAutomatMsWord::OpenDoc(m_strTemplate, dokument, chyba)) {
        m_chyba += QStringLiteral("OpenDoc\n") + chyba;
        return 0;
    }
    std::vector<MsWordRadek> radky;
    if (!msWordRadky(m_strDatabase, radky, chyba)) {
        m_chyba +=
            QStringLiteral("OpenDataSource\n") +
            platform::formatPrintf(platform::tr(kMsWordDatabazeChyba), {m_strDatabase, chyba});
        return 0;
    }
    if (radky.empty()) {
        m_chyba += QStringLiteral("mMerge.Execute\n") +
                   platform::formatPrintf(platform::tr(kMsWordBezRadku), {m_strDatabase});
        return 0;
    }
    std::vector<CAoDocx::Hodnoty> hodnoty;
    hodnoty.reserve(radky.size());
    for (const MsWordRadek& radek : radky)
        hodnoty.push_back([&radek](const QString& pole) { return radek.value(pole.toLower()); });
    if (!dokument.Sloucit(hodnoty, chyba)) {
        m_chyba += QStringLiteral("mMerge.Execute\n") + chyba;
        return 0;
    }
    if (!dokument.Save(m_cesta, chyba)) {
        m_chyba += QStringLiteral("doc.SaveAs\n") +
                   platform::formatPrintf(platform::tr(kMsWordNelzeUlozit), {m_cesta, chyba});
        return 0;
    }
    return 1;
}
