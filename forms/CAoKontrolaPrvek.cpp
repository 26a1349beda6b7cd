/*
 * Looks controls up by id and keeps an in-memory set of them, each owned through a unique_ptr, so
 * the references AddPrvek and AddSeznam return stay valid while more controls are appended.
 */
#include "forms/CAoKontrolaPrvek.h"

CAoKontrolaPrvek* IKontrolaOkno::FindPrvek(int id)
{
    // Static labels share -1, so a search for it could only hit an arbitrary label.
    if (id == -1)
        return nullptr;
    // When an id occurs twice, the first control in window order wins.
    for (CAoKontrolaPrvek* prvek : GetPrvky())
        if (prvek->m_nId == id)
            return prvek;
    return nullptr;
}

QList<CAoKontrolaPrvek*> CAoKontrolaOkno::GetPrvky()
{
    QList<CAoKontrolaPrvek*> prvky;
    for (const auto& prvek : m_prvky)
        prvky.append(prvek.get());
    return prvky;
}

CAoKontrolaPrvek& CAoKontrolaOkno::AddPrvek(int id)
{
    m_prvky.push_back(std::make_unique<CAoKontrolaPrvek>(id));
    return *m_prvky.back();
}

CAoKontrolaPrvek& CAoKontrolaOkno::AddSeznam(int id, const QStringList& polozky,
                                             const QList<qint32>& data)
{
    CAoKontrolaPrvek& prvek = AddPrvek(id);
    prvek.m_polozky = polozky;
    prvek.m_data = data;
    return prvek;
}

QString CAoKontrolaOkno::GetText(int id)
{
    CAoKontrolaPrvek* prvek = FindPrvek(id);
    return prvek ? prvek->m_text : QString();
}

void CAoKontrolaOkno::SetText(int id, const QString& text)
{
    if (CAoKontrolaPrvek* prvek = FindPrvek(id))
        prvek->m_text = text;
}
