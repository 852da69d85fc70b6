#pragma once

// Fonts the system lacks get a near face once, at start-up.
void InstallaSostituzioniCaratteri();

// Qt's own texts (the answer fields' right-click menu, the standard buttons) in
// Italian, whatever the system's language: every text the pupil sees is Italian.
void InstallaTraduzioneQt();
