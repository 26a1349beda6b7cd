#pragma once

#include "forms/IKontrolaZpravy.h"

#include <QList>
#include <QString>

// A message presenter without a window: it records every message and answers the questions
// from a script of answers given in advance (No once the script is used up, as No is the
// preselected button).
class CAoKontrolaZpravyZaznam : public IKontrolaZpravy
{
public:
    enum class Druh
    {
        Chyba,
        Otazka,
        Pole
    };

    struct Zprava
    {
        Druh druh = Druh::Chyba;
        int kod = 0;
        QString text;
        int controlId = 0;
        bool odpoved = false;
    };

    void ShowChyba(int kod, const QString& text) override;
    bool AskAnoNe(int kod, const QString& text) override;
    void FocusPole(int kod, int controlId) override;

    // Appends the answers the next questions get, in order.
    void AddOdpovedi(std::initializer_list<bool> odpovedi);

    const QList<Zprava>& GetZpravy() const { return m_zpravy; }
    // The codes of the recorded messages in order.
    QList<int> GetKody() const;
    void Clear();

private:
    QList<Zprava> m_zpravy;
    QList<bool> m_odpovedi;
};
