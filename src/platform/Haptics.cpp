#include "Haptics.h"

void Haptics::impact(Style style)
{
    ++m_impactCount;
    emit impactOccurred(style);
}
