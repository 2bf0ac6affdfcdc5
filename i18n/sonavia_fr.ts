<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Modifier l’alarme</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Days (none: once)</source>
        <translation>Jours (aucun : une fois)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>Mix enregistré</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>Joue : %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Son : %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>Mix enregistré : %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>Monter en</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>Durée de la montée : %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume de l’alarme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>Le mix « %1 » n’est plus enregistré.</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>Les sons du mix « %1 » ne peuvent pas être joués maintenant.</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>Son son ne peut pas être joué maintenant.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the app&apos;s own alarm sound, played when the alarm&apos;s sound or mix is gone.
----------
The title of the notification of a ringing alarm.</extracomment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Répéter dans 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Répéter dans 10 min</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarme manquée</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>L’alarme de %1 n’a pas pu sonner : l’ordinateur était en veille ou l’horloge l’a dépassée.</translation>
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
        <translation>Alarme : %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Répéter dans 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Répéter dans 10 min</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>Alarme à %1</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>dans %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>AlarmsPanel</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Next alarm %1</source>
        <translation>Prochaine alarme %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>Aucune alarme pour l’instant.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>Alarme %1 activée</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>Modifier l’alarme %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>Supprimer l’alarme %1</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>Démarrer avec la session tant qu’une alarme est activée</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Ajouter une alarme</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Annuler la suppression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>Cet ordinateur ne peut pas se réveiller seul pour une alarme : tant qu’il est en veille, l’alarme ne peut pas sonner.</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>Garder l’ordinateur éveillé jusqu’à l’alarme</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>Inspirez</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>Expirez</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Bravo&#x202f;!</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retenez</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>Choisissez une durée</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>C’est parti&#x202f;!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <extracomment>Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.</extracomment>
        <translation>30&#xa0;s</translation>
    </message>
    <message>
        <source>1 Min</source>
        <translation>1&#xa0;min</translation>
    </message>
    <message>
        <source>5 Min</source>
        <translation>5&#xa0;min</translation>
    </message>
    <message>
        <source>Take a Breath</source>
        <translation>Respirez</translation>
    </message>
    <message>
        <source>10 Min</source>
        <translation>10 min</translation>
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
        <translation>Carré</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>Résonance</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>Inspiration</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Rétention</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>Rétention après</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1, %2 secondes</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Signaux sonores</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>Espace pour les sons gardés hors ligne</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes, e.g. &quot;1 GB&quot;.</extracomment>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, e.g. &quot;250 MB&quot;.</extracomment>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>DesktopNotificationCenter</name>
    <message>
        <source>Open</source>
        <extracomment>The notification&apos;s action that brings the app&apos;s window to the front.</extracomment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>DesktopShareService</name>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>Bonsoir</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>Qu’avez-vous envie d’écouter aujourd’hui&#x202f;?</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Ajouter %1 au mélange</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>%1 a besoin du réseau. Il sera de nouveau disponible dès votre retour en ligne.</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>Indisponible hors ligne</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>Disponible hors ligne</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>Retirer %1 du mélange</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Supprimer la copie hors ligne de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Garder %1 hors ligne</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>Supprimer la copie hors ligne du mélange %1</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>Garder le mélange %1 hors ligne</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>Téléchargement pour l’écoute hors ligne : %1 %</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>Le téléchargement a échoué. Appuyez de nouveau pour réessayer.</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>Disponible hors ligne</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>Options de %1</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>Niveau le plus bas</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Niveau le plus haut</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>De temps en temps</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>Entendu au moins (s)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>Entendu au moins, en secondes</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>Entendu au plus (s)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>Entendu au plus, en secondes</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>Repos au moins (s)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>Repos au moins, en secondes</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>Repos au plus (s)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>Repos au plus, en secondes</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>Position, de gauche à droite</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>%1&#x202f;: plus court</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1&#x202f;: plus long</translation>
    </message>
</context>
<context>
    <name>MailView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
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
        <translation>Volume de %1</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Options de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>Tous les sons</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>Volume du mélange</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>Ajouter un son</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Enregistrer le mélange</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>Mélange partagé</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>Certaines entrées n’ont pas pu être lues et ont été ignorées.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Lien copié.</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>Le lien n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exporté.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>Mélanges Sonavia</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>Exporter tous les mélanges</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>Copier le lien de quel mélange ?</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>Exporter quel mélange ?</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>Importer des mélanges</translation>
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
        <translation>Varie entre %1 et %2 pour cent</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>Va et vient : entendu %1 à %2, repos %3 à %4</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>Placé à %1 pour cent à gauche</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>Placé à %1 pour cent à droite</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>Stable, au milieu</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>Comment vous appelez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre prénom</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>Rassurez-vous&#x202f;: nous vous demandons votre prénom uniquement pour améliorer votre expérience, et pour rien d’autre.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>Ouvrir le mélange %1</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>Mettre le mélange en pause</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>Lire le mélange</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1, introuvable</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Ajouter %1 au mélange</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>Retirer %1 de vos sons</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>Dossiers de vos sons</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>Ne plus surveiller %1</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>Ajouter un dossier de sons</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>« %1 » n’a pas été ajouté : le fichier n’est plus là.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>« %1 » n’a pas été ajouté : ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>« %1 » n’a pas été ajouté : le fichier est vide.</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>« %1 » n’a pas été ajouté : Sonavia n’a pas le droit de le lire.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>« %1 » n’a pas été ajouté : ce n’est pas un fichier audio que Sonavia peut lire.</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>Vos sons</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>Ajouter vos propres sons</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>Choisissez des fichiers audio, déposez-les sur la fenêtre ou mettez-les dans %1.</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>Ajout des sons : %1 sur %2</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>Ajout des sons</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>Nouveau nom du son</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Supprimer la copie hors ligne de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Garder %1 hors ligne</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>Téléchargement : %1 %</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>Vous pouvez écouter ce son en arrière-plan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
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
        <translation>Mélange partagé</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>Un mélange partagé</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>Mélanges à importer : %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>Sons : %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>Absents de ce catalogue : %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>Un mélange enregistré porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>Nouveau nom du mélange</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReviewPromptDialog</name>
    <message>
        <source>Enjoying Sonavia?</source>
        <translation>Vous aimez Sonavia&#x202f;?</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>Touchez une étoile pour noter l’application dans la boutique.</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 étoile</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln étoile</numerusform>
            <numerusform>%Ln étoiles</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>Enregistrer le mélange</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>Nom du mélange</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SavedMixesRow</name>
    <message>
        <source>Play mix %1</source>
        <translation>Lire le mélange %1</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>Supprimer le mélange %1</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Annuler la suppression</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>Plus dans le catalogue : %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>Renommer le mélange %1</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Évaluer l’application</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>Partager l’application</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Nos applications</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>Mélanges enregistrés</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Keep the computer awake while playing</source>
        <translation>Empêcher la mise en veille pendant la lecture</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>Continuer la lecture après la fermeture de la fenêtre</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>C’est trop volumineux pour un mélange partagé.</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>Ce n’est pas un mélange Sonavia.</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>Ce mélange a été créé par une version plus récente de Sonavia.</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>Ce mélange est endommagé et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>Ceci ne contient aucun mélange que Sonavia peut lire.</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>Minuterie de sommeil&#x202f;: baisser le son en fondu</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>Fondu sur</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Fade length: %1</source>
        <translation>Durée du fondu&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>Lecture d’un son</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>Ajouter un son</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>Le minuteur est terminé&#x202f;!☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>Le minuteur est terminé&#x202f;!</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>Voulez-vous relancer le minuteur&#x202f;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Régler la durée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>TimerView</name>
    <message>
        <source>Hrs</source>
        <extracomment>Short column labels of the duration picker (hours, minutes, seconds).</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Valider la durée</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>ViewDataModel</name>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respirer</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ambient sounds, breathing and a timer for relaxation and sleep.</source>
        <translation>Sons d’ambiance, exercices de respiration et minuteur pour se détendre et dormir.</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>L’application parle la langue de la session (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Pour en choisir une autre, lancez-la ainsi&#xa0;: LANGUAGE=fr sonavia
Langues en plus de l’anglais&#xa0;: %1</translation>
    </message>
</context>
</TS>
