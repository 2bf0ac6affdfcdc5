<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Editar alarma</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Days (none: once)</source>
        <translation>Días (ninguno: una vez)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>Mezcla guardada</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>Reproduce: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Sonido: %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>Mezcla guardada: %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>Subir durante</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>Duración de la subida: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volumen de la alarma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>La mezcla «%1» ya no está guardada.</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>Los sonidos de la mezcla «%1» no se pueden reproducir ahora.</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>Su sonido no se puede reproducir ahora.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the app&apos;s own alarm sound, played when the alarm&apos;s sound or mix is gone.
----------
The title of the notification of a ringing alarm.</extracomment>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Posponer 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Posponer 10 min</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarma perdida</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>La alarma de las %1 no pudo sonar: el ordenador estaba en reposo o el reloj la pasó.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AlarmRingingBanner</name>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarma: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Posponer 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Posponer 10 min</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>Alarma a las %1</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>en %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>AlarmsPanel</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Next alarm %1</source>
        <translation>Próxima alarma %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>Aún no hay alarmas.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>Alarma %1 activada</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>Editar la alarma %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>Eliminar la alarma %1</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>Iniciar con la sesión mientras haya una alarma activada</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Añadir alarma</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Deshacer eliminación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>Este ordenador no puede despertarse solo para una alarma: mientras esté en reposo, la alarma no puede sonar.</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>Mantener el ordenador despierto hasta la alarma</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>Inhala</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>Exhala</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantén</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>Elige una duración</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>¡Empecemos!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <extracomment>Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.</extracomment>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1 Min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 Min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Take a Breath</source>
        <translation>Respira</translation>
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
        <translation>Caja</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>Resonante</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>Inhalar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>Exhalar</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>Retener después</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1, %2 segundos</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Señales sonoras</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>Espacio para los sonidos guardados sin conexión</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>Sin límite</translation>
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
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>DesktopShareService</name>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>Buenas tardes</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>¿Qué quieres escuchar hoy?</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Añadir %1 a la mezcla</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>%1 necesita la red. Volverá a sonar cuando vuelvas a estar en línea.</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>No disponible sin conexión</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>Disponible sin conexión</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>Quitar %1 de la mezcla</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Quitar la copia sin conexión de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Guardar %1 sin conexión</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>Quitar la copia sin conexión de la mezcla %1</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>Guardar la mezcla %1 sin conexión</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>Descargando para usar sin conexión: %1 %</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>No se pudo descargar. Pulsa de nuevo para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>Disponible sin conexión</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Variación</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>Nivel más bajo</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Nivel más alto</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>De vez en cuando</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>Se oye al menos (s)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>Se oye al menos, en segundos</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>Se oye como mucho (s)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>Se oye como mucho, en segundos</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>Descansa al menos (s)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>Descansa al menos, en segundos</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>Descansa como mucho (s)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>Descansa como mucho, en segundos</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>Posición, de izquierda a derecha</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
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
        <translation>%1: más corto</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1: más largo</translation>
    </message>
</context>
<context>
    <name>MailView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>Nuevo mensaje</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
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
        <translation>Volumen de %1</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>Todos los sonidos</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>Volumen de la mezcla</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>Añadir un sonido</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Guardar mezcla</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>Mezcla compartida</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>Algunas entradas no se pudieron leer y se omitieron.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Enlace copiado.</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>No se pudo copiar el enlace.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exportado.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>Mezclas de Sonavia</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>Exportar todas las mezclas</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>¿Copiar el enlace de qué mezcla?</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>¿Exportar qué mezcla?</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>Importar mezclas</translation>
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
        <translation>Varía entre el %1 y el %2 por ciento</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>Va y viene: se oye de %1 a %2, descansa de %3 a %4</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>Situado un %1 por ciento a la izquierda</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>Situado un %1 por ciento a la derecha</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>Constante, en el centro</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>Tranquilo: solo te pedimos el nombre para mejorar tu experiencia y para nada más.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>Abrir la mezcla %1</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>Pausar la mezcla</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>Reproducir la mezcla</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1, no encontrado</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Añadir %1 a la mezcla</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Cambiar el nombre de %1</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>Quitar %1 de tus sonidos</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>Carpetas de tus sonidos</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>Dejar de vigilar %1</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>Añadir una carpeta de sonidos</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>«%1» no se añadió: el archivo ya no está.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>«%1» no se añadió: no es un archivo.</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>«%1» no se añadió: el archivo está vacío.</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>«%1» no se añadió: Sonavia no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>«%1» no se añadió: no es un archivo de sonido que Sonavia pueda reproducir.</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>Tus sonidos</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>Añadir tus propios sonidos</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>Elige archivos de sonido, suéltalos en la ventana o ponlos en %1.</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>Añadiendo sonidos: %1 de %2</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>Añadiendo sonidos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>Nuevo nombre del sonido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Quitar la copia sin conexión de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Guardar %1 sin conexión</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>Descargando: %1 %</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>Puedes escuchar este sonido en segundo plano.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Mezcla compartida</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>Una mezcla compartida</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>Mezclas para importar: %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>Sonidos: %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>No están en este catálogo: %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>Ya hay una mezcla guardada con este nombre.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>Nuevo nombre de la mezcla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReviewPromptDialog</name>
    <message>
        <source>Enjoying Sonavia?</source>
        <translation>¿Te gusta Sonavia?</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>Toca una estrella para valorar la aplicación en la tienda.</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln estrella</numerusform>
            <numerusform>%Ln estrellas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>Guardar mezcla</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>Nombre de la mezcla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SavedMixesRow</name>
    <message>
        <source>Play mix %1</source>
        <translation>Reproducir la mezcla %1</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>Eliminar la mezcla %1</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Deshacer eliminación</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>Ya no está en el catálogo: %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>Cambiar el nombre de la mezcla %1</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Valorar la aplicación</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>Compartir la aplicación</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Nuestras aplicaciones</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>Mezclas guardadas</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Keep the computer awake while playing</source>
        <translation>Mantener el equipo activo durante la reproducción</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>Seguir reproduciendo al cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>Es demasiado grande para ser una mezcla compartida.</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>Esto no es una mezcla de Sonavia.</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>Esta mezcla se hizo con una versión más reciente de Sonavia.</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>Esta mezcla está dañada y no se puede leer.</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>Esto no contiene ninguna mezcla que Sonavia pueda reproducir.</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>Temporizador de sueño: atenuar el sonido</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>Atenuar durante</translation>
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
        <translation>Duración de la atenuación: %1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>Reproduciendo un sonido</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>Añadir un sonido</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>¡El temporizador ha terminado!☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>¡El temporizador ha terminado!</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>¿Quieres volver a iniciar el temporizador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ajustar tiempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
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
        <translation>Horas</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Fijar tiempo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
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
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
</context>
<context>
    <name>ViewDataModel</name>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respirar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ambient sounds, breathing and a timer for relaxation and sleep.</source>
        <translation>Sonidos ambientales, ejercicios de respiración y un temporizador para relajarte y dormir.</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>La aplicación usa el idioma de la sesión (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Para elegir otro, iníciala así: LANGUAGE=fr sonavia
Idiomas además del inglés: %1</translation>
    </message>
</context>
</TS>
