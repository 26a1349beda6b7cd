#include "export/word/CBoZdrojWord.h"

#include "common/CAoAutomatPrac.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/TextUtils.h"
#include "db/SqliteSpojeni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojeTovarna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

constexpr int kWordDatabazeChyba = 7766;
constexpr quint8 kWordTypLst = 8;

QString wordSloupce(bool sTypy)
{
    QStringList sloupce{
        sTypy ? QStringLiteral("pracovnik_id INTEGER") : QStringLiteral("pracovnik_id"),
        sTypy ? QStringLiteral("ppomer_cislo INTEGER") : QStringLiteral("ppomer_cislo"),
        sTypy ? QStringLiteral("orderby TEXT") : QStringLiteral("orderby")};
    for (int i = 0; i < CAoAutomatPrac::PocetPolozek; ++i) {
        const QString sloupec = CAoAutomatPrac::GetSloupec(CAoAutomatPrac::Polozka(i));
        sloupce << (sTypy ? sloupec + QStringLiteral(" TEXT") : sloupec);
    }
    return sloupce.join(QStringLiteral(", "));
}

} // namespace

QString CBoZdrojWord::GetCestaDatabaze(const QString& lstParam, quint16 kodLst)
{
    const QString sablona = GetSubString(lstParam, 0, u'\n');
    const QString slozka = GetSubString(lstParam, 1, u'\n');
    return slozka + QDir::separator() +
           CleanExportName(QFileInfo(sablona).completeBaseName(), QString::number(kodLst),
                           QStringLiteral(".mdb"));
}

CBoZdrojWord::CBoZdrojWord(CDBSestavy* sestavy, const CAoZdrojParam& param,
                           const CAoSestParam* definice, ShowMessage chyby)
    : CBoZdroj(sestavy, param), m_chyby(std::move(chyby))
{
    m_definice = definice;
    if (!definice) {
        m_chyba = true;
        return;
    }
    m_cesta = GetCestaDatabaze(definice->lst_param, param.id);
    QDir().mkpath(QFileInfo(m_cesta).absolutePath());
    if (platform::IsSymLink(m_cesta)) {
        Selhani(platform::SymLinkRefusedText(m_cesta));
        return;
    }
    // The database holds the rows of this run only.
    if (QFile::exists(m_cesta) && !QFile::remove(m_cesta)) {
        Selhani(m_cesta);
        return;
    }
    {
        // The rows are the employees' data: the file is made its owner's alone before the
        // database engine opens it, which keeps the rights of a file that is there.
        QFile prazdna;
        QString chyba;
        if (!platform::OpenPrivateLog(prazdna, m_cesta, true, &chyba)) {
            Selhani(chyba);
            return;
        }
    }
    m_spojeni = QStringLiteral("AutomationDB-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_spojeni);
    db.setDatabaseName(m_cesta);
    if (!OpenSqliteDefensive(db)) {
        Selhani(db.lastError().text());
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE PRAC_DATA (") + wordSloupce(true) + u')'))
        Selhani(q.lastError().text());
}

CBoZdrojWord::~CBoZdrojWord()
{
    if (m_spojeni.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_spojeni, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_spojeni);
}

void CBoZdrojWord::Selhani(const QString& pricina)
{
    m_chyba = true;
    const QString text =
        platform::formatPrintf(platform::tr(kWordDatabazeChyba), {m_cesta, pricina});
    if (m_chyby)
        m_chyby(text);
}

void CBoZdrojWord::Init(const CAoSestParam* definice)
{
    Q_UNUSED(definice);
}

void CBoZdrojWord::BeginPracovnik(qint32 argument)
{
    Q_UNUSED(argument);
}

bool CBoZdrojWord::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                qint32 cast1, qint32 cast2)
{
    if (!ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (m_chyba)
        return false;

    CAoAutomatPrac prac;
    prac.Clear();
    // The firm's texts of the run's period state.
    const CBoCasovyStav& stav = GetKontext().GetCasovyStav();
    stav.FillOrganizaceInfo(prac);
    stav.FillStavInfo(prac);
    m_stroj->GetPracovnikInfo(prac);
    const CAoObdobi mesic = GetObdobiBehu();
    QSqlDatabase db = QSqlDatabase::database(m_spojeni, false);
    QString mista = QStringLiteral("?");
    for (int i = 1; i < 3 + CAoAutomatPrac::PocetPolozek; ++i)
        mista += QStringLiteral(", ?");
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        // A relation that starts after the month or ended before it gets no row.
        if (pomer.GetStavObdobi(mesic) < 0)
            continue;
        m_stroj->GetPracovnikPomerInfo(prac, pomer, mesic);
        // The classification's name from the code list, which is read once per code and run.
        auto nazev = m_kzamNazvy.find(pomer.kzam);
        if (nazev == m_kzamNazvy.end())
            nazev = m_kzamNazvy.emplace(pomer.kzam, stav.GetKlasZamNazev(pomer.kzam)).first;
        prac.SetText(CAoAutomatPrac::ZulppomKzamText, nazev->second);
        const qint32 id = m_stroj->GetPracovnikId();
        QString poradi;
        for (const QString& cast : {prac.GetText(CAoAutomatPrac::ZulpracPrijmeni),
                                    prac.GetText(CAoAutomatPrac::ZulpracJmeno),
                                    prac.GetText(CAoAutomatPrac::ZulpracTitulP),
                                    prac.GetText(CAoAutomatPrac::ZulpracTitulZ),
                                    QString::number(id), QString::number(pomer.cislo_pp)})
            poradi += cast + u'\n';
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO PRAC_DATA (") + wordSloupce(false) +
                  QStringLiteral(") VALUES (") + mista + u')');
        q.addBindValue(id);
        q.addBindValue(int(pomer.cislo_pp));
        q.addBindValue(poradi);
        for (int i = 0; i < CAoAutomatPrac::PocetPolozek; ++i)
            q.addBindValue(prac.GetText(CAoAutomatPrac::Polozka(i)));
        if (!db.transaction() || !q.exec() || !db.commit()) {
            const QString pricina =
                q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
            db.rollback();
            // The rows written before stay; the source writes nothing more.
            Selhani(pricina);
            return false;
        }
    }
    return true;
}

void RegisterZdrojWord(CBoZdrojeTovarna& tovarna)
{
    tovarna.RegisterTypLst(kWordTypLst, [](const CBoZdrojeTovarna::Vstup& v) {
        return std::make_unique<CBoZdrojWord>(v.sestavy, v.param, v.definice, v.chyby);
    });
}
