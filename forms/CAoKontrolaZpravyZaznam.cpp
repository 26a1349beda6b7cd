/*
 * Records errors, questions and focus requests in one list in call order, and answers questions
 * from a queue filled beforehand.
 */
#include "forms/CAoKontrolaZpravyZaznam.h"

void CAoKontrolaZpravyZaznam::ShowChyba(int kod, const QString& text)
{
    m_zpravy.append({Druh::Chyba, kod, text, 0, false});
}

bool CAoKontrolaZpravyZaznam::AskAnoNe(int kod, const QString& text)
{
    // takeFirst needs a non-empty list. With the single answer true queued, the first question
    // returns true and the second false.
    const bool odpoved = m_odpovedi.isEmpty() ? false : m_odpovedi.takeFirst();
    m_zpravy.append({Druh::Otazka, kod, text, 0, odpoved});
    return odpoved;
}

void CAoKontrolaZpravyZaznam::FocusPole(int kod, int controlId)
{
    m_zpravy.append({Druh::Pole, kod, QString(), controlId, false});
}

void CAoKontrolaZpravyZaznam::AddOdpovedi(std::initializer_list<bool> odpovedi)
{
    for (bool odpoved : odpovedi)
        m_odpovedi.append(odpoved);
}

QList<int> CAoKontrolaZpravyZaznam::GetKody() const
{
    QList<int> kody;
    for (const Zprava& zprava : m_zpravy)
        kody.append(zprava.kod);
    return kody;
}

// Unused answers go too, so they cannot reach later questions.
void CAoKontrolaZpravyZaznam::Clear()
{
    m_zpravy.clear();
    m_odpovedi.clear();
}
