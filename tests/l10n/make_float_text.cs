// Writes float_text_mono.txt: float bit patterns and the text Mono's float.ToString() gives
// them, the reference FormatFloat is tested against. Regenerate with
//   mcs make_float_text.cs && mono make_float_text.exe > float_text_mono.txt
using System;
using System.Collections.Generic;
using System.Globalization;

class MakeFloatText {
    static void Main() {
        CultureInfo.CurrentCulture = CultureInfo.InvariantCulture;
        var rng = new Random(20240611);
        var values = new List<float>();
        for (int e = -12; e <= 20; ++e) values.Add((float)Math.Pow(10, e));
        float[] fixedValues = {1234567.5f, 2345678.5f, 9999999.5f, 999999.94f, 99999995f,
                               0.00099999994f, 0.000099999997f, 16777216f, 16777217f,
                               3.4028235e38f, 1.17549435e-38f, 1.401298e-45f, 0.5f, 0.25f,
                               1f / 3f, 2f / 3f, 1.0000001f, 4.5f, 12345.65f, 987654.3f};
        values.AddRange(fixedValues);
        for (int i = 0; i < 300; ++i) {  // any finite float
            var bytes = new byte[4];
            rng.NextBytes(bytes);
            float f = BitConverter.ToSingle(bytes, 0);
            if (!float.IsNaN(f) && !float.IsInfinity(f)) values.Add(f);
        }
        for (int i = 0; i < 150; ++i) values.Add(rng.Next(0, 30000000));        // whole scores
        for (int i = 0; i < 150; ++i) values.Add(rng.Next(0, 4000000) * 0.5f);  // halves
        for (int i = 0; i < 150; ++i) values.Add(rng.Next(-100000, 100000) / 10f);
        for (int i = 0; i < 150; ++i) values.Add(rng.Next(0, 10000000) / 1000f);
        foreach (float f in values) {
            int bits = BitConverter.ToInt32(BitConverter.GetBytes(f), 0);
            Console.WriteLine(bits.ToString("x8") + " " + f.ToString());
        }
    }
}
