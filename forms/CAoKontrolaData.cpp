/*
 * Runs a tree of form controllers through loading, checking, saving and reporting. ExchangeValue
 * moves values between controls and fields, and a change discards the collected results, since
 * they were judged on old values. Validation goes down through m_children and AddResult collects
 * questions on the way; ReportResult then puts them to the user until one stands. Context,
 * presenter and message controls are looked up the other way, through m_pVlastnik. The two links
 * are separate: AddChild does not set an owner, and passing an owner does not add a child.
 */
#include "forms/CAoKontrolaData.h"

#include "common/CZulpasException.h"
#include "common/Money.h"
#include "db/CDaoException.h"
#include "db/DaoErrorReport.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaText.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

CAoParamCasovyStavDDX KontrolaDataParam(const CAoParamDDX& param)
{
    // Keeps the period source when the parameters carry one; a plain block gets a null source and
    // just its two format flags.
    if (const auto* casovy = dynamic_cast<const CAoParamCasovyStavDDX*>(&param))
        return *casovy;
    return CAoParamCasovyStavDDX(nullptr, param.bHodMin, param.bOddelovacUrcujeTvar);
}

} // namespace

CAoParamKontextDDX::CAoParamKontextDDX(const CAoParamDDX& param, const CBoFormKontext& kontext)
    : CAoParamCasovyStavDDX(KontrolaDataParam(param)), m_kontext(kontext)
{
}

CAoKontrolaData::CAoKontrolaData(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : m_pVlastnik(vlastnik), m_nId(id), m_param(KontrolaDataParam(param))
{
    // m_param is copied as the base type and loses the context, so it is picked up here. With
    // other parameters m_kontext stays empty until SetKontext.
    const auto* sKontextem = dynamic_cast<const CAoParamKontextDDX*>(&param);
    if (sKontextem)
        m_kontext = sKontextem->GetKontext();
}

// Children are plain pointers and are not deleted here; their holder must keep them alive while
// this controller walks them.
CAoKontrolaData::~CAoKontrolaData() = default;

bool CAoKontrolaData::IsModified() const
{
    if (m_bModified)
        return true;
    for (const CAoKontrolaData* child : m_children)
        if (child->IsModified())
            return true;
    return false;
}

int CAoKontrolaData::ValidateAll(int mode)
{
    // Returns before the children are visited, so a writable child of a read-only controller is
    // not checked either.
    if (m_bReadOnly)
        return 0;
    if (const int kod = ValidateChildren(mode))
        return kod;
    return Validate(mode);
}

int CAoKontrolaData::Validate(int)
{
    return 0;
}

int CAoKontrolaData::ValidateShown(int mode)
{
    // Unlike SaveShown, this shows nothing and leaves the returned code to the caller; other
    // exceptions pass through.
    try {
        return ValidateAll(mode);
    } catch (const CZulpasException&) {
        return kKodMimoRozsahVypoctu;
    }
}

int CAoKontrolaData::Save(int)
{
    return 0;
}

int CAoKontrolaData::SaveShown(int mode)
{
    try {
        return Save(mode);
    } catch (const CDaoException& odmitnuti) {
        // Only a refused write is turned into a message; any other database failure goes on to the
        // caller. The answer is kKodBezZpravy because the message has already been shown.
        if (!odmitnuti.IsRefusedWrite())
            throw;
        ReportDaoError(odmitnuti);
        return kKodBezZpravy;
    } catch (const CZulpasException&) {
        ReportResult(kKodMimoRozsahVypoctu);
        return kKodBezZpravy;
    }
}

int CAoKontrolaData::ValidateChildren(int mode)
{
    for (CAoKontrolaData* child : m_children)
        if (const int kod = child->ValidateAll(mode))
            return kod;
    return 0;
}

int CAoKontrolaData::SaveChildren(int mode)
{
    // The base Save does not start this walk, and it calls each child's Save, so grandchildren are
    // stored only if that Save sees to them. Children stored before a failing one are not undone
    // here.
    for (CAoKontrolaData* child : m_children) {
        if (child->IsReadOnly())
            continue;
        if (const int kod = child->Save(mode))
            return kod;
    }
    return 0;
}

void CAoKontrolaData::GetMessageText(QString& text, int kod, const QString& argument) const
{
    text = GetKodText(kod, argument);
}

int CAoKontrolaData::WriteLog(int kod, CAoImportLog& log, const QString& argument)
{
    int chyba = 0;
    // Every code that is not an error is logged as a warning, and only the first error is
    // remembered for the return value.
    const auto zapis = [&](int k, const QString& arg, const CAoKontrolaData* zdroj) {
        if (k == 0 || k == kKodBezZpravy)
            return;
        const QString text = MessageOf(k, arg, zdroj);
        if (IsKodChyba(k)) {
            log.WriteChyba(text);
            if (chyba == 0)
                chyba = k;
        } else {
            log.WriteVarovani(text);
        }
    };
    zapis(kod, argument, this);
    for (const Vysledek& vysledek : GetAllResults())
        zapis(vysledek.kod, vysledek.argument, vysledek.zdroj);
    return chyba;
}

int CAoKontrolaData::ReportResult(int kod)
{
    // An engine check answers with the number of questions it queued in the engine: they are
    // the form's questions, asked one by one, not a fault that stands without a word.
    // A question queued twice (a check run again) is asked once.
    if (IsKodPole(kod) && GetKontext().GetCasovyStav()) {
        std::vector<qint32>& fronta = GetKontext().GetMzdyStroj().GetVarovani();
        // The size match tells a question count from a field-fault code. With a queue of two equal
        // questions and kod 2, one question is collected and kod becomes 0; with another size kod
        // is reported as a field fault.
        if (qsizetype(fronta.size()) == kod) {
            std::vector<qint32> otazky;
            for (const qint32 otazka : fronta)
                if (std::find(otazky.begin(), otazky.end(), otazka) == otazky.end())
                    otazky.push_back(otazka);
            fronta.clear();
            for (const qint32 otazka : otazky)
                AddResult(otazka);
            kod = 0;
        }
    }
    // A warning answered Yes gives 0 and lets the collected results follow; anything that stands
    // ends the report here.
    if (kod != 0) {
        const int stoji = ReportOne({kod, QString(), this});
        if (stoji != 0)
            return stoji;
    }
    return ReportCollected();
}

int CAoKontrolaData::ReportCollected()
{
    // The list is a copy, so results cleared or added while a question is open do not disturb the
    // loop.
    for (const Vysledek& vysledek : GetAllResults())
        if (const int stoji = ReportOne(vysledek))
            return stoji;
    return 0;
}

int CAoKontrolaData::ReportOne(const Vysledek& vysledek)
{
    if (IsKodPole(vysledek.kod))
        return ReportFieldFault(vysledek.kod);
    if (vysledek.kod == kKodBezZpravy)
        return kKodBezZpravy;
    IKontrolaZpravy* zpravy = GetZpravy();
    const QString text = MessageOf(vysledek.kod, vysledek.argument, vysledek.zdroj);
    if (IsKodChyba(vysledek.kod)) {
        if (zpravy)
            zpravy->ShowChyba(vysledek.kod, text);
        return vysledek.kod;
    }
    if (IsKodVarovani(vysledek.kod)) {
        // Without a presenter the warning stands, as if answered No. After a real No the focus
        // moves to the control concerned.
        if (zpravy && zpravy->AskAnoNe(vysledek.kod, text))
            return 0;
        if (zpravy)
            zpravy->FocusPole(vysledek.kod, MessageControlOf(vysledek.kod));
        return vysledek.kod;
    }
    // Codes between the field faults and the warnings have no message: they stand silently.
    return vysledek.kod;
}

int CAoKontrolaData::AskResult(int kod, const QString& argument)
{
    // Filtered here because ReportOne would return kKodBezZpravy as a result that stands.
    if (kod == 0 || kod == kKodBezZpravy)
        return 0;
    return ReportOne({kod, argument, this});
}

int CAoKontrolaData::ShowError(int kod, const QString& argument)
{
    if (!IsKodChyba(kod))
        return 0;
    return ReportOne({kod, argument, this});
}

int CAoKontrolaData::ReportFieldFault(int kod)
{
    if (IKontrolaZpravy* zpravy = GetZpravy())
        zpravy->FocusPole(kod, MessageControlOf(kod));
    return kod;
}

int CAoKontrolaData::ClearResults()
{
    // Covers this controller alone; the children keep their flags and results, in contrast to
    // ClearAllResults.
    m_bModified = false;
    m_vysledky.clear();
    return 0;
}

const CBoFormKontext& CAoKontrolaData::GetKontext() const
{
    // The owner wins even over a context set directly, so SetKontext has no effect on the answer
    // of an owned controller.
    if (m_pVlastnik)
        return m_pVlastnik->GetKontext();
    if (m_pKontextZdroj)
        return m_pKontextZdroj->GetKontext();
    // A controller nothing has handed a context to is a programming error: it must not go on
    // in whatever state the program happens to be.
    Q_ASSERT_X(m_kontext, "CAoKontrolaData::GetKontext", "the controller was handed no context");
    // Q_ASSERT_X disappears in release builds; the exception then stops the access to an empty
    // optional.
    if (!m_kontext)
        throw std::logic_error("CAoKontrolaData::GetKontext: the controller was handed no context");
    return *m_kontext;
}

void CAoKontrolaData::AddChild(CAoKontrolaData* child)
{
    // A child added twice would be validated twice and have its results asked twice.
    if (child && !m_children.contains(child))
        m_children.append(child);
}

int CAoKontrolaData::AddResult(int kod, const QString& argument)
{
    if (kod == 0 || kod == kKodBezZpravy)
        return 1;
    if (IsKodVarovani(kod) || IsKodPole(kod)) {
        m_vysledky.append({kod, argument, this});
        return 1;
    }
    return 0;
}

int CAoKontrolaData::AddResult(int kod, const CAoKontrolaData* zdroj)
{
    const int prijato = AddResult(kod, QString());
    // Codes 0 and 14999 are accepted without being appended, so the last entry may be an older
    // result. Comparing its code keeps that one's source unchanged.
    if (prijato && !m_vysledky.isEmpty() && m_vysledky.last().kod == kod && zdroj)
        m_vysledky.last().zdroj = zdroj;
    return prijato;
}

QList<CAoKontrolaData::Vysledek> CAoKontrolaData::GetAllResults() const
{
    QList<Vysledek> vsechny = m_vysledky;
    for (const CAoKontrolaData* child : m_children)
        vsechny += child->GetAllResults();
    return vsechny;
}

int CAoKontrolaData::ExchangeValue(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    if (smer == kSmerLoad) {
        KontrolaLoad(typ, pole, hodnota, m_param);
        return 0;
    }
    bool zmena = false;
    // A refused value and an unchanged one both end with 0, leaving the modified flag and the
    // results alone.
    if (KontrolaSave(typ, pole, hodnota, m_param, &zmena) != 0 || !zmena)
        return 0;
    m_bModified = true;
    ClearAllResults();
    return 1;
}

int CAoKontrolaData::ExchangeKoruny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    if (smer != kSmerLoad) {
        if (qint32* const* cil = std::get_if<qint32*>(&pole); cil && *cil) {
            // The value is first converted into a local copy, so the field is still untouched if
            // CheckedInt32 throws. 21 474 836 gives 2 147 483 600 and fits; one crown more gives 2
            // 147 483 700, above the limit of 2 147 483 647.
            qint32 koruny = **cil;
            if (KontrolaSave(typ, KontrolaPole(&koruny), hodnota, m_param) == 0)
                CheckedInt32(qint64(koruny) * 100);
        }
    }
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

void CAoKontrolaData::ClearAllResults()
{
    m_vysledky.clear();
    for (CAoKontrolaData* child : m_children)
        child->ClearAllResults();
}

void CAoKontrolaData::SetModified(bool modified)
{
    m_bModified = modified;
    for (CAoKontrolaData* child : m_children)
        child->SetModified(modified);
}

void CAoKontrolaData::SetReadOnly(bool readOnly)
{
    // Reaches the children present now; one added later keeps its own flag.
    m_bReadOnly = readOnly;
    for (CAoKontrolaData* child : m_children)
        child->SetReadOnly(readOnly);
}

IKontrolaZpravy* CAoKontrolaData::GetZpravy() const
{
    // Here the controller's own setting comes before the owner's, the reverse of GetKontext.
    if (m_pZpravy)
        return m_pZpravy;
    return m_pVlastnik ? m_pVlastnik->GetZpravy() : nullptr;
}

QString CAoKontrolaData::MessageOf(int kod, const QString& argument,
                                   const CAoKontrolaData* zdroj) const
{
    // The text comes from the controller that raised the result, since a derived class may word
    // its codes differently.
    QString text;
    (zdroj ? zdroj : this)->GetMessageText(text, kod, argument);
    return text;
}

int CAoKontrolaData::MessageControlOf(int kod) const
{
    // A controller with its own map does not ask the owner, even for a code the map does not know.
    // Without a map anywhere up the chain the answer is 0.
    if (m_pMapa)
        return m_pMapa->GetMessageControl(kod);
    return m_pVlastnik ? m_pVlastnik->MessageControlOf(kod) : 0;
}
