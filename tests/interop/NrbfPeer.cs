// The interop peer: the two save records declared as plain serialisable classes in no
// namespace, with the members in file order, written and read with Mono's real BinaryFormatter.
//   mono NrbfPeer.exe write DIR   writes mono_*.dat with varied values, and beside each a .txt
//                                 dump of the values it meant to write
//   mono NrbfPeer.exe dump FILE   reads a PlayerData or TimerData stream, prints every field
//   mono NrbfPeer.exe bench N     ns per BinaryFormatter serialise / deserialise of a PlayerData
// The value sets and the dump format are mirrored by tests/state/RecordSamples.h; both must
// change together.
using System;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData {
    public int coins;
    public bool[] instPanelsActive;
    public float soundSetting;
    public float musicSetting;
    public int slowBalls;
    public int bigPaddles;
    public int blockRings;
    public int extraBalls;
    public int magnets;
    public int paddleShots;
    public float zenSliderPosition;
    public float zenScore;
    public float cmScore;
    public float[,] ArcScores;
    public int[,] ArcCompletionRank;
    public bool[] AreaUnlocked;
    public bool policyAgreed;
    public bool termsAgreed;
    public bool uninstallLostProgressCheck;
}

[Serializable]
public class TimerData {
    public int lives;
    public DateTime lastLifeReward;
    public int adsWatched;
    public DateTime adTimerStartTime;
    public bool areaUnlockable;
    public DateTime areaUnlockTime;
    public bool dailyRewardAvail;
    public DateTime dailyRewardTime;
    public bool roundEnded;
}

// The game's streams name a library Mono cannot load; the records are bound by class name.
sealed class RecordBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (typeName == "PlayerData") return typeof(PlayerData);
        if (typeName == "TimerData") return typeof(TimerData);
        return null;
    }
}

static class Samples {
    // A 32-bit LCG shared with the C++ mirror, so both sides derive the same bit patterns.
    static uint Next(ref uint state) {
        state = state * 1664525u + 1013904223u;
        return state;
    }

    static float FromBits(uint bits) {
        if ((bits & 0x7f800000u) == 0x7f800000u && (bits & 0x007fffffu) != 0) bits = 0x7fc00000u;
        return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0);
    }

    public static PlayerData FirstRun() {
        var p = new PlayerData();
        p.coins = 50;
        p.instPanelsActive = new bool[20];
        for (int i = 1; i < 20; ++i) p.instPanelsActive[i] = true;
        p.soundSetting = 7f;
        p.musicSetting = 7f;
        p.zenSliderPosition = 1f;
        p.ArcScores = new float[200, 20];
        p.ArcCompletionRank = new int[200, 20];
        p.AreaUnlocked = new bool[200];
        p.AreaUnlocked[0] = true;
        return p;
    }

    public static PlayerData Varied() {
        var p = FirstRun();
        p.coins = -123456;
        for (int i = 0; i < 20; ++i) p.instPanelsActive[i] = i % 3 == 1;
        p.soundSetting = 3.5f;
        p.musicSetting = 0.1f;
        p.slowBalls = int.MaxValue;
        p.bigPaddles = int.MinValue;
        p.blockRings = 1;
        p.extraBalls = -1;
        p.magnets = 65536;
        p.paddleShots = 7;
        p.zenSliderPosition = -0.0f;
        p.zenScore = 1234567.5f;
        p.cmScore = BitConverter.ToSingle(BitConverter.GetBytes(0x7fc12345u), 0);  // NaN with a payload
        uint state = 20240611u;
        for (int a = 0; a < 200; ++a) {
            for (int l = 0; l < 20; ++l) {
                uint r = Next(ref state);
                p.ArcScores[a, l] = a < 10 ? (a * 20 + l) * 0.25f - 50f : FromBits(r);
                p.ArcCompletionRank[a, l] = a < 10 ? (a + l) % 4 : (int)Next(ref state);
            }
        }
        p.ArcScores[0, 1] = float.Epsilon;  // the smallest subnormal
        p.ArcScores[0, 2] = float.PositiveInfinity;
        p.ArcScores[0, 3] = float.MaxValue;
        for (int i = 0; i < 200; ++i) p.AreaUnlocked[i] = (i * i) % 7 < 3;
        p.AreaUnlocked[0] = false;
        p.policyAgreed = true;
        p.termsAgreed = false;
        p.uninstallLostProgressCheck = true;
        return p;
    }

    public static TimerData TimersA() {
        var t = new TimerData();
        t.lives = 2;
        t.lastLifeReward = new DateTime(638470000000000000L, DateTimeKind.Local);
        t.adsWatched = -3;
        t.adTimerStartTime = new DateTime(638470123456789012L, DateTimeKind.Utc);
        t.areaUnlockable = true;
        t.areaUnlockTime = DateTime.MinValue;
        t.dailyRewardAvail = false;
        t.dailyRewardTime = DateTime.MaxValue;
        t.roundEnded = true;
        return t;
    }

    public static TimerData TimersB() {
        var t = new TimerData();
        t.lives = 0;
        t.lastLifeReward = new DateTime(1L, DateTimeKind.Utc);
        t.adsWatched = int.MaxValue;
        t.adTimerStartTime = new DateTime(DateTime.MaxValue.Ticks, DateTimeKind.Local);
        t.areaUnlockable = false;
        t.areaUnlockTime = new DateTime(630822816000000000L, DateTimeKind.Unspecified);
        t.dailyRewardAvail = true;
        t.dailyRewardTime = new DateTime(0L, DateTimeKind.Local);
        t.roundEnded = false;
        return t;
    }

    // An hour that occurs twice in zones with daylight saving (US, 2024-11-03 01:30): turning a
    // UTC time into it gives the local kind with the ambiguous-hour bit, raw kind 3. Zone
    // dependent, so it has no C++ mirror; its .txt is the only expectation.
    public static TimerData TimersDst() {
        var t = TimersA();
        t.lastLifeReward = new DateTime(2024, 11, 3, 5, 30, 0, DateTimeKind.Utc).ToLocalTime();
        t.adTimerStartTime = new DateTime(2024, 11, 3, 6, 30, 0, DateTimeKind.Utc).ToLocalTime();
        t.dailyRewardTime = DateTime.Now;
        return t;
    }
}

static class Dump {
    static readonly FieldInfo DateData =
        typeof(DateTime).GetField("dateData", BindingFlags.NonPublic | BindingFlags.Instance) ??
        typeof(DateTime).GetField("_dateData", BindingFlags.NonPublic | BindingFlags.Instance);

    static string Bits(float f) {
        return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8");
    }

    static string Flags(bool[] flags) {
        var sb = new StringBuilder();
        foreach (bool b in flags) sb.Append(b ? '1' : '0');
        return sb.ToString();
    }

    static ulong Raw(DateTime d) {
        if (DateData != null) return (ulong)DateData.GetValue(d);
        ulong kind = d.Kind == DateTimeKind.Utc ? 1UL : d.Kind == DateTimeKind.Local ? 2UL : 0UL;
        return (ulong)d.Ticks | (kind << 62);
    }

    static string Time(DateTime d) {
        ulong raw = Raw(d);
        ulong kind = raw >> 62;
        string name = kind == 0 ? "Unspecified" : kind == 1 ? "Utc" : "Local";
        return raw.ToString("x16") + " ticks=" + (raw & 0x3fffffffffffffffUL) + " kind=" + name;
    }

    public static string Of(PlayerData p) {
        var sb = new StringBuilder();
        sb.Append("class PlayerData\n");
        sb.Append("coins " + p.coins + "\n");
        sb.Append("instPanelsActive " + Flags(p.instPanelsActive) + "\n");
        sb.Append("soundSetting " + Bits(p.soundSetting) + "\n");
        sb.Append("musicSetting " + Bits(p.musicSetting) + "\n");
        sb.Append("slowBalls " + p.slowBalls + "\n");
        sb.Append("bigPaddles " + p.bigPaddles + "\n");
        sb.Append("blockRings " + p.blockRings + "\n");
        sb.Append("extraBalls " + p.extraBalls + "\n");
        sb.Append("magnets " + p.magnets + "\n");
        sb.Append("paddleShots " + p.paddleShots + "\n");
        sb.Append("zenSliderPosition " + Bits(p.zenSliderPosition) + "\n");
        sb.Append("zenScore " + Bits(p.zenScore) + "\n");
        sb.Append("cmScore " + Bits(p.cmScore) + "\n");
        sb.Append("ArcScores " + p.ArcScores.GetLength(0) + "x" + p.ArcScores.GetLength(1) + "\n");
        for (int a = 0; a < p.ArcScores.GetLength(0); ++a) {
            sb.Append(" " + a + ":");
            for (int l = 0; l < p.ArcScores.GetLength(1); ++l) sb.Append(" " + Bits(p.ArcScores[a, l]));
            sb.Append("\n");
        }
        var ranks = p.ArcCompletionRank;
        sb.Append("ArcCompletionRank " + ranks.GetLength(0) + "x" + ranks.GetLength(1) + "\n");
        for (int a = 0; a < ranks.GetLength(0); ++a) {
            sb.Append(" " + a + ":");
            for (int l = 0; l < ranks.GetLength(1); ++l) sb.Append(" " + ranks[a, l]);
            sb.Append("\n");
        }
        sb.Append("AreaUnlocked " + Flags(p.AreaUnlocked) + "\n");
        sb.Append("policyAgreed " + (p.policyAgreed ? 1 : 0) + "\n");
        sb.Append("termsAgreed " + (p.termsAgreed ? 1 : 0) + "\n");
        sb.Append("uninstallLostProgressCheck " + (p.uninstallLostProgressCheck ? 1 : 0) + "\n");
        return sb.ToString();
    }

    public static string Of(TimerData t) {
        var sb = new StringBuilder();
        sb.Append("class TimerData\n");
        sb.Append("lives " + t.lives + "\n");
        sb.Append("lastLifeReward " + Time(t.lastLifeReward) + "\n");
        sb.Append("adsWatched " + t.adsWatched + "\n");
        sb.Append("adTimerStartTime " + Time(t.adTimerStartTime) + "\n");
        sb.Append("areaUnlockable " + (t.areaUnlockable ? 1 : 0) + "\n");
        sb.Append("areaUnlockTime " + Time(t.areaUnlockTime) + "\n");
        sb.Append("dailyRewardAvail " + (t.dailyRewardAvail ? 1 : 0) + "\n");
        sb.Append("dailyRewardTime " + Time(t.dailyRewardTime) + "\n");
        sb.Append("roundEnded " + (t.roundEnded ? 1 : 0) + "\n");
        return sb.ToString();
    }

    public static string Of(object o) {
        if (o is PlayerData) return Of((PlayerData)o);
        if (o is TimerData) return Of((TimerData)o);
        throw new InvalidDataException("the stream holds a " + o.GetType());
    }
}

static class NrbfPeer {
    static BinaryFormatter Formatter() {
        var f = new BinaryFormatter();
        f.Binder = new RecordBinder();
        return f;
    }

    static void Write(string dir, string name, object record) {
        string path = Path.Combine(dir, name);
        using (var file = File.Create(path + ".dat")) Formatter().Serialize(file, record);
        File.WriteAllText(path + ".txt", Dump.Of(record));
    }

    static long Nanoseconds(Stopwatch watch, int n) {
        return (long)(watch.Elapsed.TotalMilliseconds * 1e6 / n);
    }

    static void Bench(int n) {
        var record = Samples.Varied();
        var formatter = Formatter();
        byte[] bytes = null;
        for (int i = 0; i < 20; ++i) {  // warm the JIT and the type caches
            var warm = new MemoryStream();
            formatter.Serialize(warm, record);
            bytes = warm.ToArray();
            formatter.Deserialize(new MemoryStream(bytes));
        }
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) formatter.Serialize(new MemoryStream(40000), record);
        watch.Stop();
        Console.WriteLine("serialize_ns " + Nanoseconds(watch, n));
        watch = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) formatter.Deserialize(new MemoryStream(bytes));
        watch.Stop();
        Console.WriteLine("deserialize_ns " + Nanoseconds(watch, n));
    }

    static int Main(string[] args) {
        try {
            if (args.Length == 2 && args[0] == "write") {
                Write(args[1], "mono_player_first", Samples.FirstRun());
                Write(args[1], "mono_player_varied", Samples.Varied());
                Write(args[1], "mono_timer_a", Samples.TimersA());
                Write(args[1], "mono_timer_b", Samples.TimersB());
                Write(args[1], "mono_timer_dst", Samples.TimersDst());
                return 0;
            }
            if (args.Length == 2 && args[0] == "dump") {
                using (var file = File.OpenRead(args[1])) {
                    Console.Write(Dump.Of(Formatter().Deserialize(file)));
                }
                return 0;
            }
            if (args.Length == 2 && args[0] == "bench") {
                Bench(int.Parse(args[1]));
                return 0;
            }
        } catch (Exception e) {
            Console.Error.WriteLine("NrbfPeer: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Console.Error.WriteLine("usage: NrbfPeer.exe write DIR | dump FILE | bench N");
        return 2;
    }
}
