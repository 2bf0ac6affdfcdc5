<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>新しいアラーム</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>アラームを編集</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Days (none: once)</source>
        <translation>曜日（なし：1回のみ）</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>保存したミックス</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>再生: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>サウンド: %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>保存したミックス: %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>フェードインの長さ: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>アラームの音量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>ミックス「%1」は保存されていません。</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>ミックス「%1」のサウンドは今は再生できません。</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>このアラームのサウンドは今は再生できません。</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the app&apos;s own alarm sound, played when the alarm&apos;s sound or mix is gone.
----------
The title of the notification of a ringing alarm.</extracomment>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5分後に再通知</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10分後に再通知</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>アラームを逃しました</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>%1 のアラームを鳴らせませんでした。コンピューターがスリープ中だったか、時計がその時刻を過ぎました。</translation>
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
        <translation>アラーム: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5分後に再通知</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10分後に再通知</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>%1 のアラーム</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>1回のみ</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>%1分後</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>%1時間%2分後</translation>
    </message>
</context>
<context>
    <name>AlarmsPanel</name>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Next alarm %1</source>
        <translation>次のアラーム: %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>アラームはまだありません。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>アラーム %1 をオン</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>アラーム %1 を編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>アラーム %1 を削除</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>アラームがオンの間はセッションと一緒に起動</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>削除を取り消す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>このコンピューターはアラームのために自動で起動できません。スリープ中はアラームが鳴りません。</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>アラームまでコンピューターをスリープさせない</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>吸って</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>吐いて</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>よくできました！</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>止めて</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>時間を選んでください</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>さあ、始めましょう！</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了！</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <extracomment>Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.</extracomment>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1 Min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>5 Min</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>Take a Breath</source>
        <translation>深呼吸</translation>
    </message>
    <message>
        <source>10 Min</source>
        <translation>10分</translation>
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
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>共鳴</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>吸う</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>止める</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>吐く</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>吐いた後に止める</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1、%2秒</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>音の合図</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>オフライン用に保存するサウンドの容量</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>制限なし</translation>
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
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>DesktopShareService</name>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>おはようございます</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>こんばんは</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>今日は何を聴きますか？</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>%1 をミックスに追加</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>%1 の再生にはネットワークが必要です。オンラインに戻ると再生できます。</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>オフラインでは利用できません</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>オフラインで利用可能</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>%1 をミックスから外す</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>%1 のオフラインコピーを削除</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>%1 をオフラインで保持</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>ミックス %1 のオフラインコピーを削除</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>ミックス %1 をオフラインで保持</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>オフライン用にダウンロード中: %1%</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>ダウンロードできませんでした。もう一度押すと再試行します。</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>オフラインで利用可能</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>%1 のオプション</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>ゆらぎ</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>最小レベル</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>最大レベル</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>ときどき</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>最短の再生 (秒)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>最短の再生 (秒単位)</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>最長の再生 (秒)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>最長の再生 (秒単位)</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>最短の休み (秒)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>最短の休み (秒単位)</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>最長の休み (秒)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>最長の休み (秒単位)</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>位置、左から右</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>LengthStepper</name>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 shorter</source>
        <translation>%1を短く</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>%1を長く</translation>
    </message>
</context>
<context>
    <name>MailView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>新規メッセージ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先：</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>件名：</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>本文</translation>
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
        <translation>%1 の音量</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>%1 のオプション</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>すべてのサウンド</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>ミックスの音量</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>サウンドを追加</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>ミックスを保存</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>共有されたミックス</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>読み取れない項目があったため、除外しました。</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>リンクをコピーしました。</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>リンクをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>書き出しました。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>Sonavia のミックス</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>すべてのミックスを書き出す</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>どのミックスのリンクをコピーしますか?</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>どのミックスを書き出しますか?</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>ミックスを読み込む</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>Drifts between %1 and %2 percent</source>
        <translation>%1〜%2 パーセントの間でゆらぐ</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>ときどき鳴る: %1〜%2 鳴り、%3〜%4 休む</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>左に %1 パーセント</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>右に %1 パーセント</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>一定、中央</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>お名前を教えてください</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>ご安心ください。お名前は使い心地をよくするためだけに使い、ほかの目的には使いません。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>ミックス「%1」を開く</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>ミックスを一時停止</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>ミックスを再生</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1（見つかりません）</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>%1 をミックスに追加</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 の名前を変更</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>%1 をあなたのサウンドから削除</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>あなたのサウンドのフォルダー</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>%1 の監視をやめる</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>サウンドのフォルダーを追加</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>「%1」は追加されませんでした：ファイルがもうありません。</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>「%1」は追加されませんでした：ファイルではありません。</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>「%1」は追加されませんでした：ファイルが空です。</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>「%1」は追加されませんでした：Sonavia には読み取る権限がありません。</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>「%1」は追加されませんでした：Sonavia が再生できるサウンドファイルではありません。</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>あなたのサウンド</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>自分のサウンドを追加</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>サウンドファイルを選ぶか、ウィンドウにドロップするか、%1 に置いてください。</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>サウンドを追加中：%2 件中 %1 件</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>サウンドを追加中</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>サウンドの新しい名前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>%1 のオフラインコピーを削除</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>%1 をオフラインで保持</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>ダウンロード中 %1%</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>このサウンドはバックグラウンドでも聴けます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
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
        <translation>共有されたミックス</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>共有されたミックス</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>読み込むミックス: %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>サウンド: %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>このカタログにないもの: %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>この名前の保存済みミックスがすでにあります。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>ミックスの新しい名前</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReviewPromptDialog</name>
    <message>
        <source>Enjoying Sonavia?</source>
        <translation>Sonaviaを楽しんでいますか？</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>星をタップして、ストアで評価してください。</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>星1つ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>星%Lnつ</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>ミックスを保存</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>ミックスの名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SavedMixesRow</name>
    <message>
        <source>Play mix %1</source>
        <translation>ミックス %1 を再生</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>ミックス %1 を削除</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>削除を取り消す</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>カタログにありません: %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>ミックス %1 の名前を変更</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>不具合を報告</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>このアプリを評価</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>アプリを共有</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>ほかのアプリ</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>保存したミックス</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Keep the computer awake while playing</source>
        <translation>再生中はコンピューターをスリープさせない</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>ウィンドウを閉じても再生を続ける</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>共有ミックスとしては大きすぎます。</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>これは Sonavia のミックスではありません。</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>このミックスは新しいバージョンの Sonavia で作成されました。</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>このミックスは壊れているため読み込めません。</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>Sonavia で再生できるミックスが含まれていません。</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>スリープタイマー：音をフェードアウト</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>フェード時間</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Fade length: %1</source>
        <translation>フェード時間：%1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>サウンドを再生中</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>サウンドを追加</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>タイマーが終了しました！☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>タイマーが終了しました！</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>タイマーをもう一度開始しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>時間を設定</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>TimerView</name>
    <message>
        <source>Hrs</source>
        <extracomment>Short column labels of the duration picker (hours, minutes, seconds).</extracomment>
        <translation>時間</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>時間を設定</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1分</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5分</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>アラーム %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
</context>
<context>
    <name>ViewDataModel</name>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ambient sounds, breathing and a timer for relaxation and sleep.</source>
        <translation>リラックスと睡眠のための環境音、呼吸法、タイマー。</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>アプリはセッションの言語（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）で表示されます。別の言語を選ぶには、次のように起動します：LANGUAGE=fr sonavia
英語以外の言語：%1</translation>
    </message>
</context>
</TS>
