<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>Novo alarme</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Editar alarme</translation>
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
        <translation>Dias (nenhum: uma vez)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>Mix salvo</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>Toca: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Som: %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>Mix salvo: %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>Aumentar durante</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>Duração do aumento: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume do alarme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>O mix “%1” não está mais salvo.</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>Os sons do mix “%1” não podem ser tocados agora.</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>O som dele não pode ser tocado agora.</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Soneca de 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Soneca de 10 min</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarme perdido</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>O alarme de %1 não pôde tocar: o computador estava suspenso ou o relógio passou do horário.</translation>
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
        <translation>Alarme: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Soneca de 5 min</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Soneca de 10 min</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>Alarme às %1</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>em %1 h %2 min</translation>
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
        <translation>Próximo alarme %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>Nenhum alarme ainda.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>Alarme %1 ligado</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>Editar alarme %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>Excluir alarme %1</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>Iniciar com a sessão enquanto houver um alarme ligado</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>Adicionar alarme</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Desfazer exclusão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>Este computador não consegue despertar sozinho para um alarme: enquanto estiver suspenso, o alarme não pode tocar.</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>Manter o computador acordado até o alarme</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>Inspire</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Segure</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>Escolha a duração</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Vamos começar!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Pronto!</translation>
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
        <translation>Respire</translation>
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
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>Ressonante</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>Inspirar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Segurar</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>Expirar</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>Segurar depois</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1, %2 segundos</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Sinais sonoros</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>Espaço para sons guardados offline</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>Sem limite</translation>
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
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>Bom dia</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>Boa tarde</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>O que você quer ouvir hoje?</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Adicionar %1 à mixagem</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>%1 precisa da rede. Ele toca de novo assim que você estiver online.</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>Indisponível offline</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>Disponível offline</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>Remover %1 da mixagem</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Remover a cópia offline de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Manter %1 offline</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>Remover a cópia offline do mix %1</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>Manter o mix %1 offline</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>Baixando para uso offline: %1%</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>Não foi possível baixar. Pressione de novo para tentar outra vez.</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>Disponível offline</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>Opções de %1</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>Nível mais baixo</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Nível mais alto</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>De vez em quando</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>Tocando no mínimo (s)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>Tocando no mínimo, em segundos</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>Tocando no máximo (s)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>Tocando no máximo, em segundos</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>Pausa no mínimo (s)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>Pausa no mínimo, em segundos</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>Pausa no máximo (s)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>Pausa no máximo, em segundos</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>Posição, da esquerda para a direita</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>%1: mais curto</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1: mais longo</translation>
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
        <translation>Nova mensagem</translation>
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
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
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
        <translation>Opções de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>Todos os sons</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>Volume da mixagem</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>Adicionar um som</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Salvar mixagem</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>Mixagem compartilhada</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>Algumas entradas não puderam ser lidas e foram deixadas de fora.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>Link copiado.</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>Não foi possível copiar o link.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exportado.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>Mixagens do Sonavia</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>Exportar todas as mixagens</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>Copiar o link de qual mixagem?</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>Exportar qual mixagem?</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>Importar mixagens</translation>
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
        <translation>Varia entre %1 e %2 por cento</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>Vai e volta: tocando de %1 a %2, pausa de %3 a %4</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>Posicionado %1 por cento à esquerda</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>Posicionado %1 por cento à direita</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>Constante, no centro</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>Não se preocupe: só pedimos o seu nome para melhorar a sua experiência, e para nada mais.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>Abrir a mixagem %1</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>Pausar a mixagem</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>Tocar a mixagem</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1, ausente</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>Adicionar %1 à mixagem</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renomear %1</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>Remover %1 dos seus sons</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>Pastas dos seus sons</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>Parar de acompanhar %1</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>Adicionar uma pasta de sons</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>“%1” não foi adicionado: o arquivo não está mais lá.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>“%1” não foi adicionado: não é um arquivo.</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>“%1” não foi adicionado: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>“%1” não foi adicionado: o Sonavia não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>“%1” não foi adicionado: não é um arquivo de som que o Sonavia consiga tocar.</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>Seus sons</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>Adicionar seus próprios sons</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>Escolha arquivos de som, solte-os na janela ou coloque-os em %1.</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>Adicionando sons: %1 de %2</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>Adicionando sons</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Arquivos de som</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>Novo nome do som</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>Remover a cópia offline de %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>Manter %1 offline</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>Baixando %1%</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>Você pode ouvir este som em segundo plano.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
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
        <translation>Mixagem compartilhada</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>Uma mixagem compartilhada</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>Mixagens para importar: %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>Sons: %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>Fora deste catálogo: %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>Já existe uma mixagem salva com este nome.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter as duas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>Novo nome da mixagem</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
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
        <translation>Está gostando do Sonavia?</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>Toque em uma estrela para avaliar o app na loja.</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrela</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln estrela</numerusform>
            <numerusform>%Ln estrelas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>Salvar mixagem</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>Nome da mixagem</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Tocar a mixagem %1</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>Excluir a mixagem %1</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Desfazer exclusão</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>Não está mais no catálogo: %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>Renomear a mixagem %1</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>Relatar um erro</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>Avaliar o app</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>Compartilhar o app</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>Nossos apps</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>Mixagens salvas</translation>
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
        <translation>Manter o computador ativo durante a reprodução</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>Continuar tocando ao fechar a janela</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>Isto é grande demais para ser uma mixagem compartilhada.</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>Isto não é uma mixagem do Sonavia.</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>Esta mixagem foi feita por uma versão mais nova do Sonavia.</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>Esta mixagem está danificada e não pode ser lida.</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>Isto não contém nenhuma mixagem que o Sonavia possa tocar.</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>Timer de sono: diminuir o som aos poucos</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>Diminuir em</translation>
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
        <translation>Duração da diminuição: %1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>Tocando um som</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>Adicionar um som</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>O timer terminou!☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>O timer terminou!</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>Quer iniciar o timer de novo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Definir tempo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>Definir tempo</translation>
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
        <translation>Respirar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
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
        <translation>Sons ambientes, exercícios de respiração e um timer para relaxar e dormir.</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>O app usa o idioma da sessão (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Para escolher outro, inicie-o assim: LANGUAGE=fr sonavia
Idiomas além do inglês: %1</translation>
    </message>
</context>
</TS>
