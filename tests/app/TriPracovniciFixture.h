#pragma once

#include "LoginFormTestSupport.h"
#include "NovaSlozka.h"
#include "Radky1250.h"
#include "ZalozeniDataSetu.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoDatabaseCache.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "exchange/CBoExportPracovnika.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CBoSlozPopisZapis.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "support/KontextTestu.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// The program started on the data set "DATA_START" (its settings and data folders named by
// the environment), the user logging in with the password; its messages go to `zpravy`.
// Call it under ASSERT_NO_FATAL_FAILURE.
inline void SpustitNaDataSetu(std::unique_ptr<CZulpas40Instance>& instance, QStringList& zpravy,
                              const QString& uzivatel, const QString& heslo,
                              const QString& slozkaProgramu)
{
    CZulpasCommandLineInfo radek;
    radek.ParseArguments(
        {QStringLiteral("/user"), uzivatel, QStringLiteral("/data"), QStringLiteral("DATA_START")});
    instance = std::make_unique<CZulpas40Instance>();
    instance->SetMessageHook([&zpravy](const QString& text) { zpravy.append(text); });
    auto clerk = std::make_unique<LoginFormClerk>(heslo);
    ASSERT_TRUE(instance->Init(radek, slozkaProgramu));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The program running on a firm of its own data set, with three employees.
// The firm "Pila" (January 2010) of the new-firm set-up, its head "Vedoucí" (password
// "tajne") and three employees in the order of their personal numbers, each with one relation
// from January 2010.
// Points the fixture at the period state the data set is filled in, while it lives.
class StavZalozeni
{
public:
    StavZalozeni(CBoCasovyStav*& ukazatel, CBoCasovyStav& stav) : m_ukazatel(ukazatel)
    {
        m_ukazatel = &stav;
    }
    ~StavZalozeni() { m_ukazatel = nullptr; }
    StavZalozeni(const StavZalozeni&) = delete;
    StavZalozeni& operator=(const StavZalozeni&) = delete;

private:
    CBoCasovyStav*& m_ukazatel;
};

class TriPracovniciTest : public ::testing::Test
{
protected:
    struct Osoba
    {
        const char* cislo;
        const char* prijmeni;
        const char* jmeno;
        const char* rodneCislo;
    };
    static constexpr Osoba kOsoby[] = {{"101", "Absolon", "Adam", "8001010006"},
                                       {"102", "Bílý", "Bedřich", "8102020003"},
                                       {"103", "Černý", "Cyril", "8203030011"}};

    // The lines of the import log `nazev` in the test folder, without their line ends.
    QStringList importLog(const char* nazev)
    {
        QFile soubor(m_folder.file(nazev));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        QStringList radky = QString::fromUtf8(soubor.readAll()).split(QStringLiteral("\r\n"));
        radky.removeAll(QString());
        return radky;
    }

    // The exchange file imported through the document, the recomputation it offers afterwards
    // declined (`nabidka`: the file's records offer it).
    bool importovatBezPrepoctu(const QString& cesta, bool nabidka = true)
    {
        ModalAnswers odpovedi;
        if (nabidka)
            odpovedi.then([](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            });
        const bool ulozeno = doc().ImportDatFile(cesta);
        EXPECT_TRUE(odpovedi.allGiven());
        return ulozeno;
    }

    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(spustit());
    }

    // The firm made and the program started on it with `jmeno` logged in, whose rights may keep
    // him to fewer than the three employees; the selection read.
    void spustitJako(const QString& jmeno, const QString& heslo)
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(
            SpustitNaDataSetu(m_instance, m_zpravy, jmeno, heslo, m_folder.path()));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        ASSERT_TRUE(doc().NacistVyber());
    }

    // The program started on the data set, its user logged in to the firm.
    void spustit()
    {
        ASSERT_NO_FATAL_FAILURE(SpustitNaDataSetu(m_instance, m_zpravy, m_prihlaseny,
                                                  m_hesloPrihlaseneho, m_folder.path()));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        QString chyba;
        ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
        ASSERT_EQ(doc().GetVyber().GetCount(), static_cast<std::size_t>(m_pracovnici.size()));
    }

    void TearDown() override
    {
        m_instance.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    void zalozitFirmu()
    {
        ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) {
            const StavZalozeni zalozeni(m_stavZalozeni, stav);
            ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma, m_rok));
            qint32 vedouci = 0;
            ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_firma, vedouci));
            // The head has entered his own name, so that no output asks him for it.
            if (!m_jmenoVedouciho.first.isEmpty() || !m_jmenoVedouciho.second.isEmpty()) {
                ASSERT_EQ(CBoZulSprava(data, stav)
                              .UlozitJmenoUzivatele(vedouci, m_jmenoVedouciho.first,
                                                    m_jmenoVedouciho.second),
                          CBoZulSprava::kPristupPlny);
            }
            // The head keeps the department of the employees.
            m_utvar = data.FindUtvarId(QStringLiteral("Útvar1"));
            ASSERT_NO_FATAL_FAILURE(ulozitUtvar(m_utvar, QStringLiteral("Útvar1"), vedouci));
            for (const Osoba& osoba : kOsoby)
                ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, osoba));
            ASSERT_NO_FATAL_FAILURE(doplnitFirmu(data, stav));
        });
    }

    void ulozitPracovnika(CBoCasovyStav& stav, const Osoba& osoba)
    {
        ulozitPracovnika(stav, QString::fromLatin1(osoba.cislo), QString::fromUtf8(osoba.prijmeni),
                         QString::fromUtf8(osoba.jmeno), QString::fromLatin1(osoba.rodneCislo));
    }

    // The employee entered through the personnel and relation forms' wizards and stored.
    void ulozitPracovnika(CBoCasovyStav& stav, const QString& cislo, const QString& prijmeni,
                          const QString& jmeno, const QString& rodneCislo)
    {
        CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
        stroj.NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(stav));
        w.ClearForNew();
        w.m_rodneCislo = rodneCislo;
        const QString rc = w.m_rodneCislo;
        w.m_datumNarozeni = COleDateTime(1900 + rc.left(2).toInt(), rc.mid(2, 2).toInt(),
                                         rc.mid(4, 2).toInt(), 0, 0, 0);
        w.m_pohlavi = 1;
        w.m_osobniCislo = cislo;
        w.m_rodnePrijmeni = prijmeni;
        w.m_prijmeni = prijmeni;
        w.m_jmeno = jmeno;
        w.m_utvar = m_utvar;
        w.GetAdresa().obec = QStringLiteral("Brno");
        w.GetAdresa().cisdom_hod = 12;
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        ASSERT_NO_FATAL_FAILURE(pridatPomer(stroj, COleDateTime(m_rok, 1, 1, 0, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(doplnitPomer(stroj));
        stroj.GetVarovani().clear();
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik());
        m_pracovnici.append(stroj.GetPracovnikId());
        m_rodnaCisla.append(rodneCislo);
        stroj.ClosePracovnik();
    }

    // A further user of the firm made by the user administration, with the password he logs in
    // with; his id goes to `id`.
    void zalozitUzivatele(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav, const QString& jmeno,
                          const QString& heslo, qint32& id)
    {
        CBoZulSprava sprava(data, stav);
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.firma = m_firma;
        novy.jmeno = jmeno;
        novy.funkce = 0x02;
        ASSERT_EQ(sprava.NovyUzivatel(novy, id), CBoZulSprava::kPristupPlny);
        data.SetUzivatelHeslo(m_firma, id, CBoHesloUzivatele::Vytvorit(heslo));
    }

    // The unit stored through its wizard (a new one while `id` is 0, which then receives its
    // id) with its department user and its personnel clerk.
    void ulozitUtvar(qint32& id, const QString& nazev, qint32 uzivatel, qint32 personal = 0)
    {
        CBoKUtvarWiz utvar(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        if (id != 0)
            utvar.LoadUtvar(id);
        utvar.m_nazev = nazev;
        utvar.m_uzivatel = uzivatel;
        utvar.m_personal = personal;
        utvar.m_zeme = 1;
        ASSERT_EQ(utvar.Validate(0), 0);
        ASSERT_EQ(utvar.Save(0), 0);
        id = utvar.m_id;
    }

    // The employee moved into the unit, as his master data form does.
    void presunout(CBoMzdyStroj& stroj, qint32 pracovnik, qint32 utvar)
    {
        ASSERT_EQ(stroj.OpenPracovnik(pracovnik, false), 0);
        CBoKPracovWiz w(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        w.LoadFromStroj(stroj);
        w.m_utvar = utvar;
        ASSERT_EQ(w.Save(0), 0);
        stroj.GetVarovani().clear();
        ASSERT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }

    // A new relation of the open employee from `zacatek`, taking part in the insurances, as
    // the relation form stores it.
    void pridatPomer(CBoMzdyStroj& stroj, const COleDateTime& zacatek)
    {
        CBoKXPomerWiz p(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        p.NovyPomer(stroj);
        p.m_zacatek = zacatek;
        p.m_zpracovaniOd = zacatek;
        p.m_cinnostPoj = 1;
        p.m_cinnostPoj09 = 1;
        ASSERT_EQ(p.Validate(0), 0);
        ASSERT_EQ(p.Save(0), 0);
    }

    // The working regime of a forty-hour week of the relation `cislo` on the schedule `rozvrh`
    // (1 "Týden-Zkrácený" unless given), as its working-time form stores it; the agreed week
    // `uvazekMinut` long, the full week unless given; the pay `odmenovani` of the form's list
    // (1 "Časové/Úkolové") when given, else the relation's own.
    void tydenCtyricetHodin(CBoMzdyStroj& s, quint16 cislo = 1, quint8 rozvrh = 1,
                            qint32 uvazekMinut = 2400, qint32 odmenovani = -1)
    {
        CBoKXPuvazWiz uvazek(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        ASSERT_EQ(uvazek.LoadPomer(s, s.GetPomer(cislo)), 0);
        if (odmenovani >= 0)
            uvazek.m_odmenovani = quint8(odmenovani);
        uvazek.m_rozvrh = rozvrh;
        uvazek.m_rezimMinut = 2400;
        uvazek.m_uvazekMinut = uvazekMinut;
        ASSERT_EQ(uvazek.Validate(0), 0);
        ASSERT_EQ(uvazek.Save(0), 0);
    }

    // The open employee's records of the id as the employee export writes them.
    QStringList exportovaneVety(int id)
    {
        QStringList vety;
        CBoExportPracovnikaSady sady;
        doc().ExportPracovnikVety(vety, sady);
        return vety.filter(QRegularExpression(QStringLiteral("^@%1\\|").arg(id)));
    }

    // The employee open in the engine insured with the general health insurer, which the firm
    // knows from the first call on.
    void pojistitUVzp(CBoMzdyStroj& stroj)
    {
        if (m_pojistovna == 0)
            m_pojistovna =
                ZalozitVzp(*CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>(),
                           CBoCasovyStav::ProgramovyStav()->GetFirmaId());
        ASSERT_TRUE(stroj.SetZdravPoj(m_pojistovna, stroj.m_pracovnik.rodne_cislo, false, false));
    }

    // The personal numbers of the employees in the selection list, in its order.
    QStringList vyber()
    {
        QStringList cisla;
        for (qsizetype i = 0; i < doc().GetVyber().GetCount(); ++i)
            cisla << doc().GetVyber().GetRow(i)->m_strOsobniCislo;
        return cisla;
    }

    // The compensatory allowance in pregnancy and maternity (item 2800) over the whole January
    // of the new relation's month, as the absence engine stores it.
    void vlozitVyrovnavaciPrispevek(CBoMzdyStroj& s)
    {
        CBoPomerMes* mes = s.m_mesic.FindPomer(1);
        ASSERT_NE(mes, nullptr);
        CBoNeprS prispevek;
        prispevek.kod = 2800;
        prispevek.cislo_obj = 1;
        prispevek.zacatek = COleDateTime(m_rok, 1, 1, 0, 0, 0);
        prispevek.konec = COleDateTime(m_rok, 1, 31, 0, 0, 0);
        mes->AddNeprit(prispevek);
    }

    // What a test adds to each new relation before the employee is stored; nothing here.
    virtual void doplnitPomer(CBoMzdyStroj&) {}
    // What a test adds to the firm once the employees are stored (users, say); nothing here.
    virtual void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav&) {}

    CZulpas40Doc& doc() { return *m_instance->GetDocument(); }
    // The context of the period state the fixture works on: the one the data set is filled in
    // while it is made, then the running document's.
    CBoFormKontext kontext()
    {
        return m_stavZalozeni ? CBoFormKontext(*m_stavZalozeni) : doc().GetKontext();
    }
    CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // The amounts (sazba, in hundredths) of the employee's stored items of the code in his
    // first relation, read after opening him afresh from the database.
    // A monthly salary (component 1000) of the open employee, entered through the wage form.
    void zadatMesicniMzdu(double castka)
    {
        CBoKMzdaWiz mzda(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        mzda.NewItem(1000, 1, nullptr);
        mzda.m_castka = castka;
        mzda.ApplyInputs();
        ASSERT_EQ(mzda.Validate(0), 0);
        ASSERT_EQ(mzda.Save(0), 0);
    }

    // The euro with the rate of the firm's January, saved through the currency form; its
    // number.
    quint16 zalozitEuro()
    {
        CBoKValutaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        wiz.m_obdobi = CAoObdobi(1, 2010);
        wiz.m_kod = QStringLiteral("EUR");
        wiz.m_nazev = QStringLiteral("euro");
        wiz.m_kurz = 26.465;
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        return wiz.m_cislo;
    }

    // A new deduction component of the method, saved as the component sheet saves it; its
    // code.
    quint16 zalozitSrazku(const QString& nazev, const QString& zkratka, quint8 vypocet)
    {
        return urednik::zalozitSlozku(kontext(), 5, nazev, zkratka, vypocet);
    }

    // A deduction of the component entered through its controller in the open employee's
    // month; `vyplnit` types its values.
    void ulozitSrazku(quint16 kod, const std::function<void(CAoKSrazkaSData&)>& vyplnit)
    {
        CBoKSrazkaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        wiz.InitNew(kod, stroj().GetPracMes());
        vyplnit(wiz.GetData());
        ASSERT_EQ(wiz.Validate(0), 0) << kod;
        ASSERT_EQ(wiz.Save(0), 0) << kod;
    }

    // A deduction in a foreign currency of `castka` units a month of the component in the open
    // employee's month.
    void ulozitSrazkuVMene(quint16 kod, quint16 mena, double castka)
    {
        ulozitSrazku(kod, [&](CAoKSrazkaSData& d) {
            d.m_mena = mena;
            d.m_procento = castka;
        });
    }

    QList<qint32> ulozene(qint32 pracovnik, quint16 kod)
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        QList<qint32> sazby;
        if (stroj().OpenPracovnik(pracovnik) != 0)
            return {-1};
        for (const CBoMzdaS& p : stroj().GetPracMes()->FindPomer(1)->m_mzdy)
            if (p.kod == kod)
                sazby.append(p.sazba);
        stroj().ClosePracovnik();
        return sazby;
    }

    // The year whose January the firm and the relations begin in; a test may set another
    // before SetUp.
    int m_rok = 2010;
    // Who logs in, and with which password; a test may set another user before SetUp.
    QString m_prihlaseny = QStringLiteral("Vedoucí");
    QString m_hesloPrihlaseneho = QStringLiteral("tajne");
    // The head's first name and surname, stored with his user; a test may clear them before
    // SetUp to meet a head known by his login name alone.
    std::pair<QString, QString> m_jmenoVedouciho{QStringLiteral("Karel"), QStringLiteral("Hlava")};
    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<CZulpas40Instance> m_instance;
    // The period state the data set is filled in, while it is made.
    CBoCasovyStav* m_stavZalozeni = nullptr;
    qint32 m_firma = 0;
    qint32 m_utvar = 0;
    qint32 m_pojistovna = 0; // the general health insurer, once pojistitUVzp made it
    QList<qint32> m_pracovnici;
    QStringList m_rodnaCisla; // of m_pracovnici
    QStringList m_zpravy;
};
