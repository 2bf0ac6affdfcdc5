<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AlarmEditor</name>
    <message>
        <source>New alarm</source>
        <translation>منبه جديد</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>تعديل المنبه</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>Days (none: once)</source>
        <translation>الأيام (بلا أيام: مرة واحدة)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Saved mix</source>
        <translation>مزيج محفوظ</translation>
    </message>
    <message>
        <source>Plays: %1</source>
        <translation>يشغّل: %1</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>الصوت: %1</translation>
    </message>
    <message>
        <source>Saved mix: %1</source>
        <translation>المزيج المحفوظ: %1</translation>
    </message>
    <message>
        <source>Fade in over</source>
        <translation>رفع الصوت خلال</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Fade-in length: %1</source>
        <translation>مدة رفع الصوت: %1</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>مستوى صوت المنبه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>AlarmRinger</name>
    <message>
        <source>The mix “%1” is no longer saved.</source>
        <translation>لم يعد المزيج «%1» محفوظًا.</translation>
    </message>
    <message>
        <source>The sounds of the mix “%1” cannot be played now.</source>
        <translation>لا يمكن تشغيل أصوات المزيج «%1» الآن.</translation>
    </message>
    <message>
        <source>Its sound cannot be played now.</source>
        <translation>لا يمكن تشغيل صوته الآن.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <extracomment>The title of the app&apos;s own alarm sound, played when the alarm&apos;s sound or mix is gone.
----------
The title of the notification of a ringing alarm.</extracomment>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>غفوة 5 د</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>غفوة 10 د</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>فات المنبه</translation>
    </message>
    <message>
        <source>The alarm of %1 could not ring: the computer was asleep or the clock moved past it.</source>
        <translation>تعذّر رنين منبه %1: كان الحاسوب في وضع السكون أو تجاوزت الساعة موعده.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>AlarmRingingBanner</name>
    <message>
        <source>Alarm: %1</source>
        <translation>المنبه: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>غفوة 5 د</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>غفوة 10 د</translation>
    </message>
</context>
<context>
    <name>AlarmWake</name>
    <message>
        <source>Alarm at %1</source>
        <extracomment>Why the computer is kept awake, as the system&apos;s list of inhibitors shows it.</extracomment>
        <translation>منبه عند %1</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <source>Once</source>
        <extracomment>An alarm that rings once, at its next time of day.</extracomment>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <extracomment>The time until the next alarm, under an hour.</extracomment>
        <translation>بعد %1 د</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <extracomment>The time until the next alarm: hours and minutes.</extracomment>
        <translation>بعد %1 س %2 د</translation>
    </message>
</context>
<context>
    <name>AlarmsPanel</name>
    <message>
        <source>Alarms</source>
        <translation>المنبهات</translation>
    </message>
    <message>
        <source>Next alarm %1</source>
        <translation>المنبه التالي %1</translation>
    </message>
    <message>
        <source>No alarms yet.</source>
        <translation>لا توجد منبهات بعد.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>Alarm %1 on</source>
        <translation>المنبه %1 مفعّل</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Edit alarm %1</source>
        <translation>تعديل المنبه %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete alarm %1</source>
        <translation>حذف المنبه %1</translation>
    </message>
    <message>
        <source>Start with the session while an alarm is on</source>
        <translation>البدء مع الجلسة ما دام هناك منبه مفعّل</translation>
    </message>
    <message>
        <source>Add alarm</source>
        <translation>إضافة منبه</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>تراجع عن الحذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This computer cannot wake itself for an alarm: while it sleeps, the alarm cannot ring.</source>
        <translation>لا يستطيع هذا الحاسوب أن يستيقظ وحده لمنبه: ما دام في وضع السكون فلن يرن المنبه.</translation>
    </message>
    <message>
        <source>Keep the computer awake until the alarm</source>
        <translation>إبقاء الحاسوب مستيقظًا حتى المنبه</translation>
    </message>
</context>
<context>
    <name>BreathingController</name>
    <message>
        <source>Inhalation</source>
        <translation>شهيق</translation>
    </message>
    <message>
        <source>Exhalation</source>
        <translation>زفير</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>حبس النفس</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>End</source>
        <extracomment>Button that ends the breathing exercise.</extracomment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Please select time</source>
        <translation>يُرجى اختيار المدة</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>لنبدأ!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
    <message>
        <source>30 Sec</source>
        <extracomment>Lengths of the breathing exercise on short chips: 30 seconds, 1, 5 and 10 minutes.</extracomment>
        <translation>٣٠ ثانية</translation>
    </message>
    <message>
        <source>1 Min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>5 Min</source>
        <translation>٥ دقائق</translation>
    </message>
    <message>
        <source>Take a Breath</source>
        <translation>خذ نفسًا</translation>
    </message>
    <message>
        <source>10 Min</source>
        <translation>١٠ دقائق</translation>
    </message>
    <message>
        <source>6-4</source>
        <translation>٦-٤</translation>
    </message>
    <message>
        <source>4-7-8</source>
        <translation>٤-٧-٨</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>مربّع</translation>
    </message>
    <message>
        <source>Resonant</source>
        <translation>رنيني</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>شهيق</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>حبس</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>زفير</translation>
    </message>
    <message>
        <source>Hold after</source>
        <translation>حبس بعد الزفير</translation>
    </message>
    <message>
        <source>%1, %2 seconds</source>
        <translation>%1، %2 ثانية</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>إشارات صوتية</translation>
    </message>
</context>
<context>
    <name>CacheLimitPicker</name>
    <message>
        <source>Space for sounds kept offline</source>
        <extracomment>Label of the choice of how much disk space the sounds kept for offline listening may take.</extracomment>
        <translation>المساحة المخصصة للأصوات المحفوظة دون اتصال</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The sounds kept offline may take any amount of disk space.</extracomment>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes, e.g. &quot;1 GB&quot;.</extracomment>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, e.g. &quot;250 MB&quot;.</extracomment>
        <translation>%1 ميغابايت</translation>
    </message>
</context>
<context>
    <name>DesktopNotificationCenter</name>
    <message>
        <source>Open</source>
        <extracomment>The notification&apos;s action that brings the app&apos;s window to the front.</extracomment>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>DesktopShareService</name>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
</context>
<context>
    <name>HomeController</name>
    <message>
        <source>Good Morning</source>
        <translation>صباح الخير</translation>
    </message>
    <message>
        <source>Good Evening</source>
        <translation>مساء الخير</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>What do you want to listen today?</source>
        <translation>ماذا تريد أن تسمع اليوم؟</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Heading above the grid of every sound.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>إضافة %1 إلى المزيج</translation>
    </message>
    <message>
        <source>%1 needs the network. It plays again once you are back online.</source>
        <extracomment>Said when a sound that is not kept on this computer is tapped while the servers cannot be reached.</extracomment>
        <translation>يحتاج %1 إلى الشبكة. سيعمل مجددًا عند عودتك إلى الاتصال.</translation>
    </message>
    <message>
        <source>Unavailable offline</source>
        <extracomment>Accessible description of a sound&apos;s card while it cannot play: not kept and no network.</extracomment>
        <translation>غير متاح دون اتصال</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a sound&apos;s card whose sound is kept on this computer.</extracomment>
        <translation>متاح دون اتصال</translation>
    </message>
    <message>
        <source>Remove %1 from the mix</source>
        <translation>إزالة %1 من المزيج</translation>
    </message>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>إزالة النسخة المتاحة دون اتصال من %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>الاحتفاظ بـ %1 دون اتصال</translation>
    </message>
</context>
<context>
    <name>KeepMixOfflineButton</name>
    <message>
        <source>Remove offline copy of mix %1</source>
        <translation>إزالة النسخة المتاحة دون اتصال من المزيج %1</translation>
    </message>
    <message>
        <source>Keep mix %1 offline</source>
        <translation>الاحتفاظ بالمزيج %1 دون اتصال</translation>
    </message>
</context>
<context>
    <name>KeepOfflineButton</name>
    <message>
        <source>Downloading for offline use: %1%</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button while its download runs.</extracomment>
        <translation>جارٍ التنزيل للاستخدام دون اتصال: %1%</translation>
    </message>
    <message>
        <source>Could not be downloaded. Press again to try again.</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button whose download gave up.</extracomment>
        <translation>تعذّر التنزيل. اضغط مرة أخرى للمحاولة من جديد.</translation>
    </message>
    <message>
        <source>Available offline</source>
        <extracomment>Accessible description of a &quot;Keep offline&quot; button once its sound is on this computer.</extracomment>
        <translation>متاح دون اتصال</translation>
    </message>
</context>
<context>
    <name>LayerOptionsPopup</name>
    <message>
        <source>Options of %1</source>
        <translation>خيارات %1</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>التغيّر</translation>
    </message>
    <message>
        <source>Lowest level</source>
        <translation>أدنى مستوى</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>أعلى مستوى</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Now and then</source>
        <translation>من حين لآخر</translation>
    </message>
    <message>
        <source>Heard at least (s)</source>
        <translation>يُسمع على الأقل (ث)</translation>
    </message>
    <message>
        <source>Heard at least, in seconds</source>
        <translation>يُسمع على الأقل، بالثواني</translation>
    </message>
    <message>
        <source>Heard at most (s)</source>
        <translation>يُسمع على الأكثر (ث)</translation>
    </message>
    <message>
        <source>Heard at most, in seconds</source>
        <translation>يُسمع على الأكثر، بالثواني</translation>
    </message>
    <message>
        <source>Rests at least (s)</source>
        <translation>يستريح على الأقل (ث)</translation>
    </message>
    <message>
        <source>Rests at least, in seconds</source>
        <translation>يستريح على الأقل، بالثواني</translation>
    </message>
    <message>
        <source>Rests at most (s)</source>
        <translation>يستريح على الأكثر (ث)</translation>
    </message>
    <message>
        <source>Rests at most, in seconds</source>
        <translation>يستريح على الأكثر، بالثواني</translation>
    </message>
    <message>
        <source>Place, from left to right</source>
        <translation>الموضع، من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>LengthStepper</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 shorter</source>
        <translation>تقصير %1</translation>
    </message>
    <message>
        <source>%1 longer</source>
        <translation>إطالة %1</translation>
    </message>
</context>
<context>
    <name>MailView</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>New Message</source>
        <translation>رسالة جديدة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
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
        <translation>مستوى صوت %1</translation>
    </message>
    <message>
        <source>Options of %1</source>
        <translation>خيارات %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
</context>
<context>
    <name>MixPanel</name>
    <message>
        <source>All sounds</source>
        <translation>كل الأصوات</translation>
    </message>
    <message>
        <source>Volume of the mix</source>
        <translation>مستوى صوت المزيج</translation>
    </message>
    <message>
        <source>Add a sound</source>
        <translation>إضافة صوت</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>حفظ المزيج</translation>
    </message>
</context>
<context>
    <name>MixSharing</name>
    <message>
        <source>Shared mix</source>
        <translation>مزيج مُشارَك</translation>
    </message>
    <message>
        <source>Some entries could not be read and were left out.</source>
        <translation>تعذّرت قراءة بعض العناصر فتُركت.</translation>
    </message>
    <message>
        <source>Link copied.</source>
        <translation>نُسخ الرابط.</translation>
    </message>
    <message>
        <source>The link could not be copied.</source>
        <translation>تعذّر نسخ الرابط.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>تم التصدير.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>لم يُحفظ شيء.</translation>
    </message>
</context>
<context>
    <name>MixSharingRow</name>
    <message>
        <source>Sonavia mixes</source>
        <translation>مزائج Sonavia</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export all mixes</source>
        <extracomment>Title of the file chooser that writes mixes to a file.</extracomment>
        <translation>تصدير كل المزائج</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>Title of the file chooser that reads mixes from a file.</extracomment>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Copy the link of which mix?</source>
        <translation>نسخ رابط أي مزيج؟</translation>
    </message>
    <message>
        <source>Export which mix?</source>
        <translation>تصدير أي مزيج؟</translation>
    </message>
    <message>
        <source>Import mixes</source>
        <translation>استيراد المزائج</translation>
    </message>
</context>
<context>
    <name>Mixer</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>Drifts between %1 and %2 percent</source>
        <translation>يتغيّر بين %1 و%2 بالمئة</translation>
    </message>
    <message>
        <source>Comes and goes: heard %1 to %2, rests %3 to %4</source>
        <translation>يأتي ويذهب: يُسمع من %1 إلى %2، ويستريح من %3 إلى %4</translation>
    </message>
    <message>
        <source>Placed %1 percent left</source>
        <translation>موضوع %1 بالمئة إلى اليسار</translation>
    </message>
    <message>
        <source>Placed %1 percent right</source>
        <translation>موضوع %1 بالمئة إلى اليمين</translation>
    </message>
    <message>
        <source>Steady, in the middle</source>
        <translation>ثابت، في المنتصف</translation>
    </message>
</context>
<context>
    <name>NamePage</name>
    <message>
        <source>What is your name?</source>
        <translation>ما اسمك؟</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name field&apos;s placeholder: the person&apos;s own first name.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Don&apos;t worry, we only want your name to improve user experience and not for other purposes.</source>
        <translation>لا تقلق، نطلب اسمك فقط لتحسين تجربتك، ولا نستخدمه لأي غرض آخر.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>NowPlayingBar</name>
    <message>
        <source>Now playing</source>
        <translation>قيد التشغيل الآن</translation>
    </message>
    <message>
        <source>Open the mix %1</source>
        <translation>فتح المزيج %1</translation>
    </message>
    <message>
        <source>Pause the mix</source>
        <translation>إيقاف المزيج مؤقتًا</translation>
    </message>
    <message>
        <source>Play the mix</source>
        <translation>تشغيل المزيج</translation>
    </message>
</context>
<context>
    <name>OwnSoundCard</name>
    <message>
        <source>Missing</source>
        <extracomment>On the card of a person&apos;s own sound whose file was moved or deleted.</extracomment>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>%1, missing</source>
        <extracomment>The card of a person&apos;s own sound whose file is gone; %1 is its name.</extracomment>
        <translation>%1، مفقود</translation>
    </message>
    <message>
        <source>Add %1 to the mix</source>
        <translation>إضافة %1 إلى المزيج</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>إعادة تسمية %1</translation>
    </message>
    <message>
        <source>Remove %1 from your sounds</source>
        <extracomment>Forgets a person&apos;s own sound; the file itself is kept.</extracomment>
        <translation>إزالة %1 من أصواتك</translation>
    </message>
</context>
<context>
    <name>OwnSoundFolders</name>
    <message>
        <source>Folders of your sounds</source>
        <extracomment>Heading in the settings above the folders watched for sound files.</extracomment>
        <translation>مجلدات أصواتك</translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>%1 is a folder; its files are not deleted.</extracomment>
        <translation>إيقاف مراقبة %1</translation>
    </message>
    <message>
        <source>Add a folder of sounds</source>
        <translation>إضافة مجلد أصوات</translation>
    </message>
</context>
<context>
    <name>OwnSoundLibrary</name>
    <message>
        <source>“%1” was not added: it is no longer there.</source>
        <translation>لم تتم إضافة «%1»: الملف لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a file.</source>
        <translation>لم تتم إضافة «%1»: ليس ملفًا.</translation>
    </message>
    <message>
        <source>“%1” was not added: the file is empty.</source>
        <translation>لم تتم إضافة «%1»: الملف فارغ.</translation>
    </message>
    <message>
        <source>“%1” was not added: Sonavia is not allowed to read it.</source>
        <translation>لم تتم إضافة «%1»: لا يُسمح لـ Sonavia بقراءته.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is not a sound file Sonavia can play.</source>
        <translation>لم تتم إضافة «%1»: ليس ملف صوت يستطيع Sonavia تشغيله.</translation>
    </message>
</context>
<context>
    <name>OwnSoundsSection</name>
    <message>
        <source>Your sounds</source>
        <extracomment>Heading of the section of the person&apos;s own sound files.</extracomment>
        <translation>أصواتك</translation>
    </message>
    <message>
        <source>Add your own sounds</source>
        <extracomment>Title of the file chooser that adds a person&apos;s own sound files.</extracomment>
        <translation>أضف أصواتك الخاصة</translation>
    </message>
    <message>
        <source>Choose sound files, drop them on the window, or put them in %1.</source>
        <extracomment>%1 is the folder whose sound files are added by themselves.</extracomment>
        <translation>اختر ملفات صوت، أو أفلتها على النافذة، أو ضعها في %1.</translation>
    </message>
    <message>
        <source>Adding sounds: %1 of %2</source>
        <extracomment>Files being looked at while they are added; %1 and %2 are counts.</extracomment>
        <translation>جارٍ إضافة الأصوات: %1 من %2</translation>
    </message>
    <message>
        <source>Adding sounds</source>
        <translation>جارٍ إضافة الأصوات</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Hides the sentences about files that could not be added.</extracomment>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>ملفات الصوت</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>New name of the sound</source>
        <translation>الاسم الجديد للصوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
</context>
<context>
    <name>PlayerKeepOffline</name>
    <message>
        <source>Remove offline copy of %1</source>
        <translation>إزالة النسخة المتاحة دون اتصال من %1</translation>
    </message>
    <message>
        <source>Keep %1 offline</source>
        <translation>الاحتفاظ بـ %1 دون اتصال</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>Beside the player&apos;s &quot;Keep offline&quot; button while the sound downloads.</extracomment>
        <translation>جارٍ التنزيل %1%</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>You can listen this sound in the background.</source>
        <translation>يمكنك الاستماع إلى هذا الصوت في الخلفية.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language read from right to left, LTR otherwise. It is not shown.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReceivedMixPopup</name>
    <message>
        <source>Shared mix</source>
        <translation>مزيج مُشارَك</translation>
    </message>
    <message>
        <source>A shared mix</source>
        <translation>مزيج مُشارَك</translation>
    </message>
    <message>
        <source>Mixes to import: %1</source>
        <translation>مزائج للاستيراد: %1</translation>
    </message>
    <message>
        <source>Sounds: %1</source>
        <translation>الأصوات: %1</translation>
    </message>
    <message>
        <source>Not in this catalogue: %1</source>
        <translation>ليست في هذا الفهرس: %1</translation>
    </message>
    <message>
        <source>A saved mix already has this name.</source>
        <translation>يوجد مزيج محفوظ بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>الاحتفاظ بالاثنين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>RenameMixPopup</name>
    <message>
        <source>New name of the mix</source>
        <translation>الاسم الجديد للمزيج</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ReviewPromptDialog</name>
    <message>
        <source>Enjoying Sonavia?</source>
        <translation>هل يعجبك Sonavia؟</translation>
    </message>
    <message>
        <source>Tap a star to rate it on the store.</source>
        <translation>اضغط على نجمة لتقييم التطبيق في المتجر.</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>نجمة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln نجمة</numerusform>
            <numerusform>نجمة واحدة</numerusform>
            <numerusform>نجمتان</numerusform>
            <numerusform>%Ln نجوم</numerusform>
            <numerusform>%Ln نجمة</numerusform>
            <numerusform>%Ln نجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>SaveMixPopup</name>
    <message>
        <source>Save mix</source>
        <translation>حفظ المزيج</translation>
    </message>
    <message>
        <source>Name of the mix</source>
        <translation>اسم المزيج</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SavedMixesRow</name>
    <message>
        <source>Play mix %1</source>
        <translation>تشغيل المزيج %1</translation>
    </message>
    <message>
        <source>Delete mix %1</source>
        <translation>حذف المزيج %1</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>التراجع عن الحذف</translation>
    </message>
    <message>
        <source>No longer in the catalogue: %1</source>
        <translation>لم يعد في الفهرس: %1</translation>
    </message>
    <message>
        <source>Rename mix %1</source>
        <translation>إعادة تسمية المزيج %1</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>Report a Bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Review This App</source>
        <translation>تقييم التطبيق</translation>
    </message>
    <message>
        <source>Share App</source>
        <translation>مشاركة التطبيق</translation>
    </message>
    <message>
        <source>Our Apps</source>
        <translation>تطبيقاتنا</translation>
    </message>
</context>
<context>
    <name>SettingsMixes</name>
    <message>
        <source>Saved mixes</source>
        <extracomment>Heading in the settings above the buttons that export and import saved mixes.</extracomment>
        <translation>المزائج المحفوظة</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Keep the computer awake while playing</source>
        <translation>إبقاء الحاسوب مستيقظًا أثناء التشغيل</translation>
    </message>
    <message>
        <source>Keep playing when the window closes</source>
        <translation>متابعة التشغيل عند إغلاق النافذة</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SharedMix</name>
    <message>
        <source>This is too large to be a shared mix.</source>
        <translation>هذا أكبر من أن يكون مزيجًا مُشارَكًا.</translation>
    </message>
    <message>
        <source>This is not a Sonavia mix.</source>
        <translation>هذا ليس مزيجًا من Sonavia.</translation>
    </message>
    <message>
        <source>This mix was made by a newer version of Sonavia.</source>
        <translation>صُنع هذا المزيج بإصدار أحدث من Sonavia.</translation>
    </message>
    <message>
        <source>This mix is damaged and cannot be read.</source>
        <translation>هذا المزيج تالف ولا يمكن قراءته.</translation>
    </message>
    <message>
        <source>This holds no mix that Sonavia can play.</source>
        <translation>لا يحتوي هذا على أي مزيج يستطيع Sonavia تشغيله.</translation>
    </message>
</context>
<context>
    <name>SleepTimerOptions</name>
    <message>
        <source>Sleep timer: fade the sound out</source>
        <translation>مؤقت النوم: خفض الصوت تدريجيًا</translation>
    </message>
    <message>
        <source>Fade over</source>
        <translation>مدة الخفض</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Fade length: %1</source>
        <translation>مدة الخفض: %1</translation>
    </message>
</context>
<context>
    <name>SonaviaApp</name>
    <message>
        <source>Playing a sound</source>
        <translation>يجري تشغيل صوت</translation>
    </message>
</context>
<context>
    <name>SoundPicker</name>
    <message>
        <source>Add a sound</source>
        <translation>إضافة صوت</translation>
    </message>
</context>
<context>
    <name>TimerController</name>
    <message>
        <source>The timer has ended!☺️</source>
        <translation>انتهى المؤقت!☺️</translation>
    </message>
    <message>
        <source>The timer has ended!</source>
        <translation>انتهى المؤقت!</translation>
    </message>
    <message>
        <source>Do you want replay the Timer?</source>
        <translation>هل تريد تشغيل المؤقت مرة أخرى؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>ضبط الوقت</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>TimerView</name>
    <message>
        <source>Hrs</source>
        <extracomment>Short column labels of the duration picker (hours, minutes, seconds).</extracomment>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>تحديد الوقت</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة البدء</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+١ د</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+٥ د</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>المنبه %1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>المنبهات</translation>
    </message>
</context>
<context>
    <name>ViewDataModel</name>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>التنفس</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ambient sounds, breathing and a timer for relaxation and sleep.</source>
        <translation>أصوات هادئة وتمارين تنفّس ومؤقت للاسترخاء والنوم.</translation>
    </message>
    <message>
        <source>The app speaks the session&apos;s language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, start it as: LANGUAGE=fr sonavia
Languages besides English: %1</source>
        <extracomment>Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.</extracomment>
        <translation>يستخدم التطبيق لغة الجلسة (LANGUAGE وLC_ALL وLC_MESSAGES وLANG). لاختيار لغة أخرى، شغّله هكذا: LANGUAGE=fr sonavia
اللغات المتاحة غير الإنجليزية: %1</translation>
    </message>
</context>
</TS>
