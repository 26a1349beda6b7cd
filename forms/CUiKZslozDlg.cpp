/*
 * Collects a choice of employees and wage components and removes nothing itself. The constructor
 * builds the controls, gives them their ids and sets the controller's defaults; RegisterControls
 * ties those ids to the controller's fields, and UpdateControls enables the settlement boxes
 * according to the chosen source of employees. The ids are the sole link between the widgets and
 * the rules, so both sides must agree on them.
 */
#include "forms/CUiKZslozDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Two radio buttons of one group in their own row, so that they exclude only each other.
QWidget* zslozVolby(QWidget* okno, const QString& prvni, int idPrvni, const QString& druha,
                    int idDruha)
{
    // Qt makes radio buttons exclusive among those with the same parent widget. The employee group
    // holds two such pairs; with the group box itself as their parent, choosing the personal
    // number filter would clear the choice between the table and a new selection.
    auto* radek = new QWidget(okno);
    auto* obsah = new QHBoxLayout(radek);
    obsah->setContentsMargins(0, 0, 0, 0);
    for (const auto& [text, id] : {std::pair{prvni, idPrvni}, std::pair{druha, idDruha}}) {
        auto* volba = new QRadioButton(text, radek);
        SetDlgCtrlID(volba, id);
        obsah->addWidget(volba);
    }
    obsah->addStretch();
    return radek;
}

QCheckBox* zslozZaskrtnuti(QWidget* okno, const QString& text, int id)
{
    auto* box = new QCheckBox(text, okno);
    // The rules find a control by this id, so a box created without it could not be bound.
    SetDlgCtrlID(box, id);
    return box;
}

QLineEdit* zslozEdit(QWidget* okno, QBoxLayout* kam, const QString& popis, int id)
{
    // The row is a bare layout, not a widget of its own as for the radio pairs, because an edit
    // field has no exclusivity to confine.
    auto* radek = new QHBoxLayout;
    auto* label = new QLabel(popis, okno);
    auto* pole = new QLineEdit(okno);
    SetDlgCtrlID(pole, id);
    label->setBuddy(pole);
    radek->addWidget(label);
    radek->addWidget(pole);
    kam->addLayout(radek);
    return pole;
}

} // namespace

CUiKZslozDlg::CUiKZslozDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zrušení složek v seznamech pracovníka"));
    auto* sloupec = new QVBoxLayout(this);
    auto* uvod = new QLabel(
        QStringLiteral("Zrušení složek v seznamech pracovníka je provedeno na základě zadaných "
                       "kódů mzdových složek a dalších údajů pro správný výběr pracovníků. Složky "
                       "jsou zrušeny v aktuálním měsíci (přítomnosti nebo minulosti)."),
        this);
    uvod->setWordWrap(true);
    SetDlgCtrlID(uvod, 2505);
    sloupec->addWidget(uvod);
    auto* varovani = new QLabel(
        QStringLiteral("Rušení se provádí hromadně a bez potvrzení a zrušená data potom nejsou "
                       "již dále přístupná. Proto je vhodné rušení pracovníka důkladně zvážit."),
        this);
    varovani->setWordWrap(true);
    sloupec->addWidget(varovani);

    auto* pracovnici = new QGroupBox(QStringLiteral("Výběr pracovníků"), this);
    auto* pracObsah = new QVBoxLayout(pracovnici);
    // This pair decides where the employees come from, and the settlement boxes below depend on it
    // through UpdateControls.
    pracObsah->addWidget(zslozVolby(pracovnici, QStringLiteral("Podle výběru v tabulce"),
                                    kIdPodleTabulky, QStringLiteral("Nový výběr"), kIdNovyVyber));
    auto* vyuctovani = new QHBoxLayout;
    vyuctovani->addWidget(
        zslozZaskrtnuti(pracovnici, QStringLiteral("První vyúčtování"), kIdPrvniVyuct));
    vyuctovani->addWidget(
        zslozZaskrtnuti(pracovnici, QStringLiteral("Druhé vyúčtování"), kIdDruheVyuct));
    vyuctovani->addStretch();
    pracObsah->addLayout(vyuctovani);
    pracObsah->addWidget(zslozVolby(
        pracovnici, QStringLiteral("Všichni s výjimkou zadaných os.čísel"), kIdKromeOsCisel,
        QStringLiteral("Jen pracovníci ze zadaných os.čísel"), kIdJenOsCisla));
    zslozEdit(pracovnici, pracObsah, QStringLiteral("Os.čísla:"), kIdOsobniCisla);
    sloupec->addWidget(pracovnici);

    auto* slozky = new QGroupBox(QStringLiteral("Výběr složek"), this);
    auto* slozObsah = new QVBoxLayout(slozky);
    auto* kategorie = new QGridLayout;
    // The texts stand in the order of the ids counted up from kIdMzdy, and RegisterControls lists
    // its fields in the same order. For i = 4 the box is "Zálohy" with id 2484, in row 1 and
    // column 1, bound to m_zalohy. Reordering one list alone would store a tick under another
    // category.
    static const char16_t* const kKategorie[] = {
        u"Mzdy", u"Náhrady a dávky", u"Daň", u"Pojištění (poměr)", u"Zálohy", u"Srážky"};
    for (int i = 0; i < 6; ++i)
        kategorie->addWidget(
            zslozZaskrtnuti(slozky, QString::fromUtf16(kKategorie[i]), kIdMzdy + i), i / 3, i % 3);
    // These two are placed by hand because their order on screen is the reverse of their ids: the
    // employee's box, 2487, comes before the relation's, 2486, so the loop above can't simply run
    // on.
    kategorie->addWidget(
        zslozZaskrtnuti(slozky, QStringLiteral("Další (pracovník)"), kIdDalsiPracovnik), 2, 0);
    kategorie->addWidget(zslozZaskrtnuti(slozky, QStringLiteral("Další (poměr)"), kIdDalsiPomer), 2,
                         1);
    slozObsah->addLayout(kategorie);
    auto* cara = new QFrame(slozky);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    slozObsah->addWidget(cara);
    slozObsah->addWidget(zslozVolby(slozky, QStringLiteral("Všechny s výjimkou zadaných kódů"),
                                    kIdKromeKodu, QStringLiteral("Jen složky ze zadaných kódů"),
                                    kIdJenKody));
    zslozEdit(slozky, slozObsah, QStringLiteral("Kódy:"), kIdKody);
    sloupec->addWidget(slozky);

    sloupec->addLayout(RadekOkStorno(this));
    // The button can be looked up only once RadekOkStorno has created it. The cast yields null if
    // no push button has the id, and the caption is then left alone.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(this, kIdOk)))
        ok->setText(QStringLiteral("Zrušit složky"));
    // The defaults go into the same controller whose fields RegisterControls binds, so the dialog
    // starts from them and not from earlier choices.
    m_mapa.GetData().SetDefaults();
}

void CUiKZslozDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKZslozWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdOsobniCisla, 1, &d.m_osobniCisla);
    // The codes have a change handler in the controller, while the personal numbers are bound
    // without one.
    m_mapa.AddRule(kIdKody, 1, &d.m_kody, &CBoKZslozWiz::OnKody);
    m_mapa.AddRule(kIdPodleTabulky, 81, &d.m_vyberPracovniku);
    // Both buttons of a pair share one field, and the second rule names the first button's id to
    // join its group. The value 0 of m_vyberPracovniku means the table's selection, which is how
    // UpdateControls reads it.
    m_mapa.AddRule(kIdNovyVyber, 81, &d.m_vyberPracovniku, nullptr, false, 0, kIdPodleTabulky);
    m_mapa.AddRule(kIdKromeOsCisel, 81, &d.m_filtrOsCisel);
    m_mapa.AddRule(kIdJenOsCisla, 81, &d.m_filtrOsCisel, nullptr, false, 0, kIdKromeOsCisel);
    m_mapa.AddRule(kIdPrvniVyuct, 80, &d.m_prvniVyuctovani);
    m_mapa.AddRule(kIdDruheVyuct, 80, &d.m_druheVyuctovani);
    m_mapa.AddRule(kIdKromeKodu, 81, &d.m_filtrKodu);
    m_mapa.AddRule(kIdJenKody, 81, &d.m_filtrKodu, nullptr, false, 0, kIdKromeKodu);
    // Entry i belongs to the id kIdMzdy + i: entry 3, m_pojisteni, goes with id 2483, the box
    // "Pojištění (poměr)".
    qint32* const kategorie[] = {&d.m_mzdy,      &d.m_nahrady, &d.m_dan,
                                 &d.m_pojisteni, &d.m_zalohy,  &d.m_srazky};
    for (int i = 0; i < 6; ++i)
        m_mapa.AddRule(kIdMzdy + i, 80, kategorie[i]);
    m_mapa.AddRule(kIdDalsiPracovnik, 80, &d.m_dalsiPracovnik);
    m_mapa.AddRule(kIdDalsiPomer, 80, &d.m_dalsiPomer);
}

void CUiKZslozDlg::UpdateControls()
{
    // The settlement flags choose employees only for a new choice.
    const bool podleTabulky = m_mapa.GetData().m_vyberPracovniku == 0;
    // The state is worked out from the data on every call, so switching from the table to a new
    // selection enables both boxes again.
    m_mapa.SetDisabled(kIdPrvniVyuct, podleTabulky);
    m_mapa.SetDisabled(kIdDruheVyuct, podleTabulky);
}
