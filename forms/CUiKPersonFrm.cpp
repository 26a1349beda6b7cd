/*
 * Lays out and runs the form with a person's further particulars: education, phones, driving
 * licence groups, a linked file, a temporary address and credited time. The constructor makes the
 * controls, OnInitialUpdate loads the controller from the engine, and RegisterControls ties the
 * control ids to the controller's fields. Three buttons are handled by the form itself; where one
 * changes the controller, it marks the change and calls LoadControls to show it. File choice,
 * confirmation, opening and the code picker run through callable members set at the end of the
 * constructor.
 */
#include "forms/CUiKPersonFrm.h"

#include "common/AdresarProgramu.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/FilePickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The position links three things: this label, the control id kIdSkupinaA + i and the element
// m_skupiny[i]. "T" at position 5 is therefore kIdSkupinaA + 5, and a group inserted in the middle
// would shift the meaning of those after it.
const char* const kPersonSkupiny[] = {"A", "B", "C", "D", "E", "T"};

} // namespace

CUiKPersonFrm::CUiKPersonFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);
    // Makes a button and, if akce is given, connects it to a method of the form. A null akce
    // leaves the click to the rule: the button "Zápočet dle data narození" gets its handler in
    // RegisterControls.
    const auto tlacitko = [&](QGridLayout* m, int r, int s, const QString& text, int id,
                              void (CUiKPersonFrm::*akce)()) {
        auto* b = new QPushButton(text);
        b->setAutoDefault(false);
        mrizky.Pole(m, r, s, QString(), b, id);
        if (akce)
            connect(b, &QPushButton::clicked, this, [this, akce] { (this->*akce)(); });
        return b;
    };

    // Tab order follows the order the controls are made in, which is the rules' order.
    QGridLayout* osoba = mrizky.Skupina(QString());
    mrizky.Edit(osoba, 0, 0, QStringLiteral("Předchozí příjmení:"), kIdPredchozi, 255, 3);
    QGridLayout* vzdelani = mrizky.Skupina(QStringLiteral("Vzdělání"));
    mrizky.Pole(vzdelani, 0, 0, QStringLiteral("Nejvyšší dosažené vzdělání:"), new QComboBox,
                kIdVzdelani, 3);
    mrizky.Edit(vzdelani, 1, 0, QStringLiteral("Kód (KKOV):"), kIdKkov, 7);
    mrizky.Pole(vzdelani, 1, 2, QString(), new QLabel(QStringLiteral("Kód KKOV slovy...")),
                kIdKkovText);
    mrizky.Pole(vzdelani, 2, 0, QStringLiteral("Obor:"), new QComboBox, kIdObor, 3);
    QGridLayout* kontakt = mrizky.Skupina(QString());
    mrizky.Edit(kontakt, 0, 0, QStringLiteral("Telefon:"), kIdTelefon1, 50);
    mrizky.Pole(kontakt, 1, 0, QString(), new QComboBox, kIdTelefon1Typ);
    mrizky.Edit(kontakt, 0, 2, QStringLiteral("Další telefon:"), kIdTelefon2, 50);
    mrizky.Pole(kontakt, 1, 2, QString(), new QComboBox, kIdTelefon2Typ);
    mrizky.Pole(kontakt, 2, 0, QStringLiteral("Armáda:"), new QComboBox, kIdVojak);
    QGridLayout* ridic = mrizky.Skupina(QStringLiteral("Skupiny řidičských oprávnění"));
    // A label and its control take two columns, so the step is 2 * i and the six boxes start at
    // columns 0 to 10. The label is left empty because a check box carries its own text.
    for (int i = 0; i < 6; ++i)
        mrizky.Pole(ridic, 0, 2 * i, QString(),
                    new QCheckBox(QString::fromLatin1(kPersonSkupiny[i])), kIdSkupinaA + i);
    QGridLayout* data = mrizky.Skupina(QString());
    mrizky.Edit(data, 0, 2, QString(), kIdOsdata, 255);
    QGridLayout* poznamka = mrizky.Skupina(QStringLiteral("Poznámka"));
    mrizky.Edit(poznamka, 0, 0, QString(), kIdPoznamka, 255, 3);
    QGridLayout* adresa = mrizky.Skupina(QStringLiteral("Přechodná adresa"));
    mrizky.Pole(adresa, 0, 0, QString(), new QCheckBox(QStringLiteral("Adresa pro RELDP")),
                kIdAdresaEldp);
    mrizky.Edit(adresa, 1, 0, QStringLiteral("Obec:"), kIdObec, 48);
    OznacitPsc(mrizky.Edit(adresa, 1, 2, QStringLiteral("Pošta:"), kIdPsc, 10));
    mrizky.Edit(adresa, 2, 0, QStringLiteral("Část:"), kIdCast, 48);
    mrizky.Edit(adresa, 2, 2, QStringLiteral("Dom.čís.:"), kIdCisDom, 4);
    // RegisterControls binds this button to m_bEvidencni with type 80, the type of the check
    // boxes, so it carries an on or off state and is not a command.
    mrizky.Pole(adresa, 2, 4, QString(), NoveTlacitkoCislaDomu(), kIdCisDomTyp);
    mrizky.Edit(adresa, 3, 0, QStringLiteral("Ulice:"), kIdUlice, 48);
    mrizky.Edit(adresa, 3, 2, QStringLiteral("Orient.čís:"), kIdOrient, 5);
    // Two controls are labelled "Pošta:". This one holds the name of the post office in
    // nazev_posty, the one in row 1 the postal code in psc.
    mrizky.Edit(adresa, 4, 2, QStringLiteral("Pošta:"), kIdPosta, 40);
    mrizky.Pole(adresa, 4, 4, QStringLiteral("Stát:"), new QComboBox, kIdStat);
    QGridLayout* zapocet = mrizky.Skupina(QString());
    tlacitko(zapocet, 0, 0, QStringLiteral("Zápočet dle data narození >"), kIdZapocetNarozeni,
             nullptr);
    mrizky.Edit(zapocet, 1, 0, QStringLiteral("Zápočtový list do:"), kIdZapocetDatum, 10);
    mrizky.Edit(zapocet, 1, 2, QStringLiteral("[roky/dny]"), kIdZapocet, 6);
    mrizky.Edit(zapocet, 2, 0, QString(), kIdVypocetDatum, 0);
    mrizky.Edit(zapocet, 2, 2, QStringLiteral("[roky/dny]"), kIdVypocet, 0);
    // The buttons the form handles itself; the file box stands beside "Osobní data...".
    tlacitko(data, 0, 0, QStringLiteral("Osobní data..."), kIdOsobniData,
             &CUiKPersonFrm::OnOsobniData);
    tlacitko(data, 1, 0, QStringLiteral(">> Otevřít soubor"), kIdOtevritSoubor,
             &CUiKPersonFrm::OnOtevritSoubor);
    tlacitko(vzdelani, 1, 4, QStringLiteral(" ... "), kIdVyberKkov, &CUiKPersonFrm::OnKodKkov);
    hlavni->addStretch();

    // cesta goes in as the present path and comes out as the chosen one; the result tells whether
    // a file was picked. The filter is a list of name and pattern pairs, with each text closed by
    // a null character and the whole list by one more, hence the separate QChar(0) pieces.
    m_vyberSouboru = [this](QString& cesta) {
        // Used for the start folder: "/data/osoba.txt" starts the choice in "/data". With an empty
        // path no folder is passed at all.
        const QFileInfo soucasny(cesta);
        return BrowseForSoubor(this, cesta, std::nullopt,
                               QStringLiteral("Text Documents (*.txt)") + QChar(0) +
                                   QStringLiteral("*.txt") + QChar(0) +
                                   QStringLiteral("All Documents (*.*)") + QChar(0) +
                                   QStringLiteral("*.*") + QChar(0) + QChar(0),
                               cesta.isEmpty() ? std::optional<QString>()
                                               : std::optional<QString>(soucasny.absolutePath()),
                               true, true, std::nullopt);
    };
    // No is the default button, so a stray Enter does not open the file.
    m_potvrzeni = [this](const QString& cesta) {
        return QMessageBox::question(this, QStringLiteral("Osobní data"),
                                     QStringLiteral("Otevřít soubor %1?").arg(cesta),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // fromLocalFile takes the text as a path, so characters such as # or % in a file name are not
    // read as URL syntax. When openUrl returns false, OnOtevritSoubor shows its message.
    m_otevreni = [](const QString& cesta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
    };
    m_vyberKlasifikace = [this](const QString& cesta, const QString& kod, KlasifikaceVyber& vyber) {
        const QString soubor = QString::fromLatin1(CBoKPersonWiz::kSouborKkov);
        return VybratKlasifikaci(Kontext(), this, cesta, kod,
                                 QStringLiteral("Chyba při načítání XML souboru ") + soubor, vyber);
    };
}

void CUiKPersonFrm::OnInitialUpdate()
{
    CBoKPersonWiz& kontroler = m_mapa.GetData();
    // Without a time state nothing is loaded from the engine, and the form shows what the
    // controller already holds.
    if (CBoCasovyStav* stav = Kontext().GetCasovyStav())
        kontroler.LoadFromStroj(stav->GetMzdyStrojRef());
    // The check keeps a repeated update from adding the address controller as a child a second
    // time.
    if (!kontroler.GetChildren().contains(&kontroler.GetAdresaWiz()))
        kontroler.AddChild(&kontroler.GetAdresaWiz());
    CUiXKontrolaFrm::OnInitialUpdate();
}

// The lengths repeat those given to the edits in the constructor, such as 7 for the KKOV code and
// 48 for the town, so a changed limit has to be changed in both places.
void CUiKPersonFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKPersonWiz& d = m_mapa.GetData();
    CAoKSrazkaAData& a = d.GetAdresa();
    using W = CBoKPersonWiz;
    m_mapa.AddRule(kIdPredchozi, 1, &d.m_predchozi, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdVzdelani, 54, &d.m_vzdelani);
    // This is the controller's handler for a typed code. The form's own method of the same name
    // serves the " ... " button instead.
    m_mapa.AddRule(kIdKkov, 1, &d.m_kkov, &W::OnKodKkov, false, 0, 0, 7);
    m_mapa.AddRule(kIdKkovText, 86, &d.m_kkovText, nullptr, false, 0, 1);
    m_mapa.AddRule(kIdObor, 54, &d.m_obor, nullptr, false, 0, 0, 2);
    m_mapa.AddRule(kIdTelefon1, 1, &d.m_telefon1, nullptr, false, 0, 0, 50);
    m_mapa.AddRule(kIdTelefon1Typ, 55, &d.m_telefon1Typ);
    m_mapa.AddRule(kIdTelefon2, 1, &d.m_telefon2, nullptr, false, 0, 0, 50);
    m_mapa.AddRule(kIdTelefon2Typ, 55, &d.m_telefon2Typ);
    m_mapa.AddRule(kIdVojak, 55, &d.m_vojak);
    for (int i = 0; i < 6; ++i)
        m_mapa.AddRule(kIdSkupinaA + i, 80, &d.m_skupiny[size_t(i)]);
    // Disabled for typing; in this form the path is set by picking a file in OnOsobniData.
    m_mapa.AddRule(kIdOsdata, 1, &d.m_osdata, nullptr, false, kStavDisabled, 0, 255);
    m_mapa.AddRule(kIdPoznamka, 1, &d.m_poznamka, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdAdresaEldp, 80, &d.m_adresaEldp);
    m_mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, 0, 0, 48);
    m_mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, 0, 0, 48);
    m_mapa.AddRule(kIdCisDom, 7, &a.cisdom_hod, nullptr, false, 0, 1, 4);
    m_mapa.AddRule(kIdCisDomTyp, 80, &a.m_bEvidencni);
    m_mapa.AddRule(kIdUlice, 21, &a.ulice, &W::OnUlice, false, 0, 0, 48);
    m_mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, 0, 0, 40);
    m_mapa.AddRule(kIdStat, 54, &a.stat_kod);
    // The empty braces mean that no field is bound, so the rule gives the button just its handler.
    // The date and the years and days below share OnZapocet, so a change to either runs the same
    // code.
    m_mapa.AddRule(kIdZapocetNarozeni, 85, {}, &W::OnZapocetNarozeni);
    m_mapa.AddRule(kIdZapocetDatum, 11, &d.m_zapocetDatum, &W::OnZapocet, true, 0, 0, 10);
    m_mapa.AddRule(kIdZapocet, 16, &d.m_zapocet, &W::OnZapocet, true, 0, 0, 6);
    m_mapa.AddRule(kIdVypocetDatum, 11, &d.m_vypocetDatum, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdVypocet, 16, &d.m_vypocet, nullptr, false, kStavDisabled);
    // These three rules name no handler, because the constructor has already connected the clicks
    // to the form's methods.
    m_mapa.AddRule(kIdOsobniData, 85);
    m_mapa.AddRule(kIdOtevritSoubor, 85);
    m_mapa.AddRule(kIdVyberKkov, 85);
}

// Derives three states from the present data: the orientation number needs a street, the open
// button needs a path, and the town is required once the address counts as filled in. While the
// address is empty the town is not demanded.
void CUiKPersonFrm::UpdateControls()
{
    CBoKPersonWiz& d = m_mapa.GetData();
    m_mapa.SetDisabled(kIdOrient, d.GetAdresa().ulice.isEmpty());
    m_mapa.SetDisabled(kIdOtevritSoubor, d.m_osdata.isEmpty());
    m_mapa.SetRequired(kIdObec, d.IsAdresaVyplnena());
}

void CUiKPersonFrm::OnOsobniData()
{
    CBoKPersonWiz& d = m_mapa.GetData();
    // A copy, so that giving up the choice leaves the stored path as it was.
    QString cesta = d.m_osdata;
    if (!m_vyberSouboru || !m_vyberSouboru(cesta))
        return;
    // Kept as an absolute path, so that opening it later does not depend on the current directory:
    // "osoba.txt" with "/data" as the current directory is stored as "/data/osoba.txt". The value
    // does not come through a control, so the change has to be marked by hand.
    d.m_osdata = QFileInfo(cesta).absoluteFilePath();
    d.MarkModified();
    LoadControls();
}

void CUiKPersonFrm::OnOtevritSoubor()
{
    CBoKPersonWiz& d = m_mapa.GetData();
    const QFileInfo soubor(d.m_osdata);
    // No path means nothing to open, and no message is shown either; UpdateControls keeps the
    // button disabled in that case.
    if (d.m_osdata.isEmpty())
        return;
    // The stored path is opened as a document only: a missing file or a program is refused,
    // and the clerk confirms the opening first.
    const auto nelze = [&d] {
        // The shell's numeric answer has no counterpart here; the message shows 0.
        QString text;
        // The path and the number travel as one text with a line feed between them. If the
        // controller has no message receiver, the text is dropped and the refusal stays silent.
        d.GetMessageText(text, kNelzeOtevrit, d.m_osdata + u'\n' + QStringLiteral("0"));
        if (IKontrolaZpravy* zpravy = d.GetZpravy())
            zpravy->ShowChyba(kNelzeOtevrit, text);
    };
    // isFile is false for a folder as well as for a missing path, so both end here. The test
    // precedes the question, so the clerk is not asked about a file that would be refused anyway.
    if (!soubor.isFile() || soubor.isExecutable()) {
        nelze();
        return;
    }
    if (m_potvrzeni && !m_potvrzeni(soubor.absoluteFilePath()))
        return;
    // A missing opener and a failed opening give the same message as a refused file.
    if (!m_otevreni || !m_otevreni(soubor.absoluteFilePath()))
        nelze();
}

// Offers the classification list with the present code passed in. If the picker is not set or
// returns false, code, text and the modified state stay untouched.
void CUiKPersonFrm::OnKodKkov()
{
    CBoKPersonWiz& d = m_mapa.GetData();
    KlasifikaceVyber vyber;
    const QString cesta = GetCestaKlasifikace(QString::fromLatin1(CBoKPersonWiz::kSouborKkov));
    if (!m_vyberKlasifikace || !m_vyberKlasifikace(cesta, d.m_kkov, vyber))
        return;
    // Code and text come from the same pick and are stored together, so the text beside the code
    // matches it without going through the handler for typed codes.
    d.m_kkov = vyber.kod;
    d.m_kkovText = vyber.text;
    d.SetModified(true);
    LoadControls();
}
