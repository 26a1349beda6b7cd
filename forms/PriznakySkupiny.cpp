/*
 * Keeps a group's flags byte in step with the view manager.
 */
#include "forms/PriznakySkupiny.h"

#include <utility>

PriznakySkupiny::PriznakySkupiny(int skupina, SkupinaPohledu pohledy, quint8 vychozi)
    : m_skupina(skupina), m_pohledy(std::move(pohledy)), m_priznaky(vychozi)
{
    qint16 param = 0;
    // Only the low byte is tested, so a stored 0x0100 counts as unset and keeps vychozi.
    if (m_pohledy.getGroupParam && m_pohledy.getGroupParam(m_skupina, param) && (param & 0xFF) != 0)
        m_priznaky = quint8(param & 0xFF);
}

void PriznakySkupiny::Prepnout(quint8 bit, int prikaz)
{
    m_priznaky = (m_priznaky & kVychozi) ? quint8(kVychozi | bit) : quint8(m_priznaky ^ bit);
    // Stored before the switch, so a PriznakySkupiny constructed during it reads the new flags.
    if (m_pohledy.setGroupParam)
        m_pohledy.setGroupParam(m_skupina, m_priznaky);
    if (m_pohledy.switchView)
        m_pohledy.switchView(prikaz);
}
