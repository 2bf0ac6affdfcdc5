<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>Neuer Wecker</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Wecker bearbeiten</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Days (none: once)</source>
        <translation>Tage (keiner: einmal)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>Gespeicherter Mix</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>Spielt: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Klang: %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>Gespeicherter Mix: %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>Einblenden über</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>Dauer des Einblendens: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Weckerlautstärke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>Der Mix „%1“ ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>Die Klänge des Mix „%1“ können gerade nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>Sein Klang kann gerade nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the app&apos;s own alarm sound, played when the alarm&apos;s sound or mix is gone.
----------
The title of the notification of a ringing alarm.</extracomment>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 Min. schlummern</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 Min. schlummern</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Wecker verpasst</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>Der Wecker von %1 konnte nicht klingeln: Der Rechner schlief oder die Uhr wurde darüber hinaus gestellt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AlarmRingingBanner</name>
    <message>
        <source>Alarm: %1</source>
        <translation>Wecker: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 Min. schlummern</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 Min. schlummern</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>Wecker um %1</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>in %1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>AlarmsPanel</name>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Next alarm %1</source>
        <translation>Nächster Wecker %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>Noch keine Wecker.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>Wecker %1 an</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>Wecker %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>Wecker %1 löschen</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>Mit der Sitzung starten, solange ein Wecker an ist</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Wecker hinzufügen</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Löschen rückgängig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>Dieser Rechner kann sich für einen Wecker nicht selbst wecken: Solange er schläft, kann der Wecker nicht klingeln.</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>Den Rechner bis zum Wecker wach halten</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>Ausatmen</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>Bitte wähle eine Dauer</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Los geht’s!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <extracomment>Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.</extracomment>
        <translation>30 Sek.</translation>
    </message>
    <message>
        <source>1 Min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 Min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>Take a Breath</source>
        <translation>Durchatmen</translation>
    </message>
    <message>
        <source>10 Min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>6-4</source>
        <translation>6-4</translation>
    </message>
    <message>
        <source>4-7-8</source>
        <translation>4-7-8</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>Resonanz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>Ausatmen</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>Halten danach</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1, %2 Sekunden</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Klanghinweise</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>Speicherplatz für offline behaltene Klänge</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes, e.g. &quot;1 GB&quot;.</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, e.g. &quot;250 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>DesktopNotificationCenter</name>
    <message>
        <source>Open</source>
        <extracomment>The notification&apos;s action that brings the app&apos;s window to the front.</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DesktopShareService</name>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>Guten Abend</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>Was möchtest du heute hören?</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>%1 zur Mischung hinzufügen</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>%1 braucht das Netzwerk. Es spielt wieder, sobald du online bist.</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>Offline nicht verfügbar</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>Offline verfügbar</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>%1 aus der Mischung entfernen</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Offline-Kopie von %1 entfernen</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>%1 offline behalten</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>Offline-Kopie der Mischung %1 entfernen</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>Mischung %1 offline behalten</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>Wird für die Offline-Nutzung geladen: %1 %</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>Konnte nicht geladen werden. Zum erneuten Versuch noch einmal drücken.</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>Offline verfügbar</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>Optionen für %1</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Schwanken</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>Niedrigster Pegel</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Höchster Pegel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>Ab und zu</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>Mindestens hörbar (s)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>Mindestens hörbar, in Sekunden</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>Höchstens hörbar (s)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>Höchstens hörbar, in Sekunden</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>Mindestens Pause (s)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>Mindestens Pause, in Sekunden</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>Höchstens Pause (s)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>Höchstens Pause, in Sekunden</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>Position, von links nach rechts</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>LengthStepper</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 shorter</source>
        <translation>%1 kürzer</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1 länger</translation>
    </message>
</context>
<context>
    <name>MailView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Sonavia</source>
        <translation>Sonavia</translation>
    </message>
</context>
<context>
    <name>MixLayerRow</name>
    <message>
        <source>Volume of %1</source>
        <translation>Lautstärke von %1</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Optionen für %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>Alle Klänge</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>Lautstärke der Mischung</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>Klang hinzufügen</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Mischung sichern</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>Geteilte Mischung</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>Einige Einträge konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link kopiert.</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>Der Link konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exportiert.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gesichert.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nichts wurde gesichert.</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>Sonavia-Mischungen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>Alle Mischungen exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>Den Link welcher Mischung kopieren?</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>Welche Mischung exportieren?</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>Mischungen importieren</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Drifts between %1 and %2 percent</source>
        <translation>Schwankt zwischen %1 und %2 Prozent</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>Kommt und geht: hörbar %1 bis %2, Pause %3 bis %4</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>%1 Prozent nach links gesetzt</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>%1 Prozent nach rechts gesetzt</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>Gleichmäßig, in der Mitte</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>Keine Sorge: Wir fragen nach deinem Namen nur, um die App für dich angenehmer zu machen, und für nichts anderes.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>Wird gespielt</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>Mischung %1 öffnen</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>Mischung pausieren</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>Mischung abspielen</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1, fehlt</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>%1 zur Mischung hinzufügen</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>%1 aus deinen Klängen entfernen</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>Ordner deiner Klänge</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>%1 nicht mehr beobachten</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>Ordner mit Klängen hinzufügen</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Die Datei ist nicht mehr da.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Sonavia darf die Datei nicht lesen.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Es ist keine Klangdatei, die Sonavia abspielen kann.</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>Deine Klänge</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>Eigene Klänge hinzufügen</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>Wähle Klangdateien aus, zieh sie auf das Fenster oder leg sie in %1.</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>Klänge werden hinzugefügt: %1 von %2</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>Klänge werden hinzugefügt</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>Neuer Name des Klangs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Offline-Kopie von %1 entfernen</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>%1 offline behalten</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>Wird geladen: %1 %</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>Du kannst diesen Klang auch im Hintergrund hören.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language read from right to left, LTR otherwise. It is not shown.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReceivedMixPopup</name>
    <message>
        <source>Shared mix</source>
        <translation>Geteilte Mischung</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>Eine geteilte Mischung</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>Zu importierende Mischungen: %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>Klänge: %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>Nicht in diesem Katalog: %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>Eine gesicherte Mischung hat bereits diesen Namen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>Neuer Name der Mischung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReviewPromptDialog</name>
    <message>
        <source>Enjoying Sonavia?</source>
        <translation>Gefällt dir Sonavia?</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>Tippe auf einen Stern, um die App im Store zu bewerten.</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln Stern</numerusform>
            <numerusform>%Ln Sterne</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>Mischung sichern</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>Name der Mischung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SavedMixesRow</name>
    <message>
        <source>Play mix %1</source>
        <translation>Mischung %1 abspielen</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>Mischung %1 löschen</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Löschen widerrufen</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>Nicht mehr im Katalog: %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>Mischung %1 umbenennen</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>App teilen</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Unsere Apps</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>Gespeicherte Mischungen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keep the computer awake while playing</source>
        <translation>Computer während der Wiedergabe wach halten</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>Nach dem Schließen des Fensters weiterspielen</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>Das ist zu groß für eine geteilte Mischung.</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>Das ist keine Sonavia-Mischung.</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>Diese Mischung stammt aus einer neueren Version von Sonavia.</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>Diese Mischung ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>Hier ist keine Mischung, die Sonavia abspielen kann.</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>Schlaftimer: Ton langsam ausblenden</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>Ausblenden über</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Fade length: %1</source>
        <translation>Ausblenddauer: %1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>Ein Klang wird abgespielt</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>Klang hinzufügen</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>Der Timer ist abgelaufen!☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>Der Timer ist abgelaufen!</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>Möchtest du den Timer noch einmal starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Zeit einstellen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TimerView</name>
    <message>
        <source>Hrs</source>
        <extracomment>Short column labels of the duration picker (hours, minutes, seconds).</extracomment>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Zeit festlegen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 Min.</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 Min.</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>ViewDataModel</name>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ambient sounds, breathing and a timer for relaxation and sleep.</source>
        <translation>Klangkulissen, Atemübungen und ein Timer zum Entspannen und Einschlafen.</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>Die App spricht die Sprache der Sitzung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Für eine andere Sprache starte sie so: LANGUAGE=fr sonavia
Sprachen außer Englisch: %1</translation>
    </message>
</context>
</TS>
